// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutFeature.h"

#include "about/AboutDrawings.h"
#include "about/HelpCommands.h"
#include "about/LinkOpener.h"
#include "app/FrmMain.h"
#include "app/MainMenu.h"

#include <QAction>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {

// The TI-89 of the about pictures, as the windows' icon.
QIcon calculatorIcon()
{
    // One pixmap per size, all added to the same icon.
    QIcon icon;
    for (const int size : {16, 32, 64, 128}) {
        QPixmap pixmap(size, size);
        // A new QPixmap's contents are undefined, so it is cleared to transparent first.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        // The drawing keeps its fixed 27 by 48 size whatever the pixmap size, centred in the
        // square.
        aboutDrawings::ti89(painter, QRectF(0, 0, size, size));
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace

void installAbout(FrmMain &window)
{
    // The default overload, using the desktop opener.
    installAbout(window, std::make_unique<DesktopLinkOpener>());
}

void installAbout(FrmMain &window, std::unique_ptr<LinkOpener> links)
{
    auto *help = new HelpCommands(window, std::move(links));
    const MainMenu &menu = window.menu();
    // Each Help menu action is paired with the HelpCommands member it runs.
    const std::pair<QAction *, void (HelpCommands::*)()> commands[] = {
        {menu.Documentation, &HelpCommands::openDocumentation},
        {menu.Version, &HelpCommands::showVersion},
        {menu.Credits, &HelpCommands::showCredits},
        {menu.AboutAuthor, &HelpCommands::openAuthorPage},
    };
    // triggered carries a bool that the members do not take; Qt drops the extra argument.
    for (const auto &[entry, command] : commands)
        QObject::connect(entry, &QAction::triggered, help, command);
    // The icon is set on the main window.
    window.setWindowIcon(calculatorIcon());
}
