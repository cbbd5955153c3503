// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/FrmSplash.h"

#include "about/AboutPicture.h"
#include "about/MusicPlayer.h"
#include "about/ProgramFolder.h"
#include "app/ErrorReporting.h"
#include "core/about/DataFiles.h"

#include <QCloseEvent>
#include <QFile>
#include <QKeyEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <utility>

namespace {

// Offset of the splash from the top-left of the screen's free area.
constexpr QPoint kPlace(250, 250);
// Countdown tick, one second by default; setTickInterval can change it.
constexpr std::chrono::seconds kTick(1);

// Keys that type nothing but still count as typed.
constexpr std::array kTypingKeys{Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Backspace};

// Modifier-only presses such as Shift have no text and are not listed, so they do not count.
bool typesSomething(const QKeyEvent &key)
{
    return !key.text().isEmpty() || std::ranges::find(kTypingKeys, key.key()) != kTypingKeys.end();
}

} // namespace

// The splash has no frame and stays on top.
FrmSplash::FrmSplash(LinkOpener &links, MessageBoxes &messages, MusicPlayer &music,
                     std::function<void()> resetFindWindow, std::function<void()> showMainWindow, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_messages(messages),
      m_music(music),
      m_resetFindWindow(std::move(resetFindWindow)),
      m_showMainWindow(std::move(showMainWindow)),
      m_timer1(new QTimer(this))
{
    setObjectName(QStringLiteral("FrmSplash"));
    setWindowTitle(QStringLiteral("Qarmel TI Program Editor"));
    // Strong focus lets the splash receive the key presses that end it.
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new AboutPicture(qarmel::AboutPage::Splash, links, messages));
    setFixedSize(AboutPicture::kSize);
    // The timer is only set up here; load starts it.
    m_timer1->setInterval(kTick);
    connect(m_timer1, &QTimer::timeout, this, &FrmSplash::tick);
}

void FrmSplash::setTickInterval(std::chrono::milliseconds interval)
{
    m_timer1->setInterval(interval);
}

void FrmSplash::load()
{
    // The timer is started before the guarded block.
    m_timer1->start();
    guarded(m_messages, [&] {
        move(screen()->availableGeometry().topLeft() + kPlace);
        show();
        raise();
        activateWindow();
        m_resetFindWindow();
        // Set last, so the next paint schedules the tune.
        m_tuneDue = true;
    });
}

// The tune starts once the splash is painted: loading the synthesizer would otherwise share the
// processor with the splash's first paint, and the tune begins with the picture either way.
void FrmSplash::paintEvent(QPaintEvent *event)
{
    // std::exchange reads and clears the flag, so only the first paint after load schedules the
    // tune. Passing zero to singleShot runs it from the event loop after this paint.
    if (std::exchange(m_tuneDue, false))
        QTimer::singleShot(0, this, &FrmSplash::playMusic);
    QWidget::paintEvent(event);
}

void FrmSplash::playMusic()
{
    // Looks for the music file in the program folder. Without it, nothing plays.
    const auto tune = qarmel::findDataFile(programFolder(), qarmel::kMusicFileName);
    if (tune)
        m_music.play(QFile::decodeName(tune->c_str()));
}

void FrmSplash::tick()
{
    guarded(m_messages, [&] {
        // The countdown decides the step; each tick runs at most one action.
        switch (m_countdown.tick()) {
        case qarmel::SplashStep::ShowMainWindow:
            m_showMainWindow();
            // The splash is raised again so it stays above the main window that has just appeared.
            raise();
            activateWindow();
            break;
        case qarmel::SplashStep::Close:
            close();
            break;
        case qarmel::SplashStep::Wait:
            break;
        }
    });
}

void FrmSplash::keyPressEvent(QKeyEvent *event)
{
    // The countdown is asked only for typing keys; other keys go to the base class.
    if (typesSomething(*event) && m_countdown.keyPressed() == qarmel::SplashStep::Close)
        close();
    else
        QWidget::keyPressEvent(event);
}

// Every way out, the system's close included, ends the countdown and leaves the main window up.
void FrmSplash::closeEvent(QCloseEvent *event)
{
    // Stopping the timer prevents ticks after the close.
    m_timer1->stop();
    // This runs even if the countdown already showed the main window, so that call can happen
    // twice.
    guarded(m_messages, [&] { m_showMainWindow(); });
    // Accepting lets the close go ahead.
    event->accept();
}
