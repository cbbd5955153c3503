// SPDX-License-Identifier: GPL-3.0-or-later
#include "startup/StartupWindow.h"

#include "app/FrmMain.h"
#include "files/FileCommands.h"
#include "search/SearchFeature.h"
#include "startup/Features.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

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
        QTimer::singleShot(0, this, [this] { window(); });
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

FrmMain &StartupWindow::window()
{
    if (!m_window) {
        m_window = std::make_unique<FrmMain>(m_platform);
        m_fileCommands = &installFeatures(*m_window);
        connect(m_window.get(), &FrmMain::programEnded, this, &StartupWindow::programEnded);
    }
    return *m_window;
}
