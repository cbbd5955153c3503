// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/StartupWindow.h"

#include "app/FrmMain.h"
#include "files/FileCommands.h"
#include "search/SearchFeature.h"
#include "startup/Features.h"

#include <QBackingStore>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// Long enough for a key typed at the splash's first paint to be read before the preparation
// starts, short enough for it to be done long before a key typed while the splash is looked at.
constexpr std::chrono::milliseconds kPrepareDelay{100};

} // namespace

StartupWindow::StartupWindow(const Platform &platform, QString fileToOpen)
    : m_platform(platform), m_fileToOpen(std::move(fileToOpen))
{
}

StartupWindow::~StartupWindow() = default;

void StartupWindow::buildAfterFirstPaintOf(QWidget &splash)
{
    splash.installEventFilter(this);
}

bool StartupWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The paint is on screen once the event loop has run again.
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            window();
            QTimer::singleShot(kPrepareDelay, this, &StartupWindow::prepareToShow);
        });
    }
    return QObject::eventFilter(watched, event);
}

void StartupWindow::resetFindWindow()
{
    if (m_window)
        resetFindWindowValues(*m_window);
}

void StartupWindow::show()
{
    FrmMain &main = window();
    main.show();
    main.raise();
    if (!m_shown && !m_fileToOpen.isEmpty())
        m_fileCommands->openFile(m_fileToOpen);
    m_shown = true;
}

// A window's first showing costs its native window and a first paint that loads fonts, glyphs
// and style pictures. Done on a picture nobody sees while the splash is looked at, the key only
// has to show the window.
void StartupWindow::prepareToShow()
{
    if (m_shown)
        return;
    m_window->createWinId();
    if (QBackingStore *store = m_window->backingStore())
        store->resize(m_window->size());
    m_window->grab();
}

FrmMain &StartupWindow::window()
{
    if (!m_window) {
        m_window = std::make_unique<FrmMain>(m_platform);
        m_fileCommands = &installFeatures(*m_window);
        connect(m_window.get(), &FrmMain::programEnded, this, &StartupWindow::programEnded);
    }
    return *m_window;
}
