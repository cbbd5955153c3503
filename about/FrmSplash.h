// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/about/SplashCountdown.h"

#include <QWidget>

#include <chrono>
#include <functional>

class LinkOpener;
class MessageBoxes;
class MusicPlayer;
class QTimer;

// The program's first window: its picture alone, without a title bar, above all other windows.
// It starts the tune, brings up the main window on the fifth tick and closes on the fifty-fifth,
// or at once when a key is typed. However it closes, the main window is shown.
class FrmSplash : public QWidget {
    Q_OBJECT

public:
    // `resetFindWindow` clears the find window's program-wide values; `showMainWindow` shows the
    // main window, which only the splash does.
    FrmSplash(LinkOpener &links, MessageBoxes &messages, MusicPlayer &music, std::function<void()> resetFindWindow,
              std::function<void()> showMainWindow, QWidget *parent = nullptr);

    // A tick a second unless a test wants it quicker.
    void setTickInterval(std::chrono::milliseconds interval);

    // Shows the splash, resets the find window and starts the music once the splash is painted.
    // The countdown runs from here whatever fails on the way.
    void load();

    int SplashTicks() const { return m_countdown.SplashTicks(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void tick();
    void playMusic();

    MessageBoxes &m_messages;
    MusicPlayer &m_music;
    std::function<void()> m_resetFindWindow;
    std::function<void()> m_showMainWindow;
    qarmel::SplashCountdown m_countdown;
    QTimer *m_timer1;
    bool m_tuneDue = false;
};
