// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QString>

#include <memory>

class FileCommands;
class FrmMain;
class QWidget;

// The main window as start-up brings it up: built with every feature once the splash has been
// painted, so the first picture comes up without waiting for it, then made ready to show while
// the splash is looked at; or at once when it is wanted before that. A program named on the
// command line opens with its first showing.
class StartupWindow : public QObject {
    Q_OBJECT

public:
    StartupWindow(const Platform &platform, QString fileToOpen);
    ~StartupWindow() override;

    // Builds the window right after the first paint of `splash`.
    void buildAfterFirstPaintOf(QWidget &splash);
    // Clears the find window's program-wide values; a window still to be built has them clear.
    void resetFindWindow();
    void show();

signals:
    // The program is over: the application quits on this.
    void programEnded();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FrmMain &window();
    void prepareToShow();

    Platform m_platform;
    QString m_fileToOpen;
    std::unique_ptr<FrmMain> m_window;
    FileCommands *m_fileCommands = nullptr;
    bool m_shown = false;
};
