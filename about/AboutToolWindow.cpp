// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutToolWindow.h"

#include "about/AboutPicture.h"

#include <QScreen>
#include <QVBoxLayout>

// The window is a tool window kept on top. Its customised frame gives only a title and close
// button, with no minimise or maximise.
AboutToolWindow::AboutToolWindow(qarmel::AboutPage page, const QString &caption, LinkOpener &links,
                                 MessageBoxes &messages, QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                          | Qt::WindowCloseButtonHint)
{
    // Closing deletes the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(caption);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The picture fills the window with no margins, and the window takes the picture's fixed size.
    layout->addWidget(new AboutPicture(page, links, messages));
    setFixedSize(AboutPicture::kSize);
}

void AboutToolWindow::load()
{
    // Uses the screen the window is on; its available geometry leaves out areas such as panels.
    move(screen()->availableGeometry().topLeft());
    show();
    raise();
    activateWindow();
}
