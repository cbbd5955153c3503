#include "AboutFeature.h"

#include "FrmMain.h"
#include "HelpCommands.h"
#include "LinkOpener.h"
#include "MainMenu.h"

#include <QAction>

void installAbout(FrmMain &window)
{
    installAbout(window, std::make_unique<DesktopLinkOpener>());
}

void installAbout(FrmMain &window, std::unique_ptr<LinkOpener> links)
{
    auto *help = new HelpCommands(window, std::move(links));
    const MainMenu &menu = window.menu();
    const std::pair<QAction *, void (HelpCommands::*)()> commands[] = {
        {menu.Documentation, &HelpCommands::openDocumentation},
        {menu.Version, &HelpCommands::showVersion},
        {menu.Credits, &HelpCommands::showCredits},
        {menu.AboutAuthor, &HelpCommands::openAuthorPage},
    };
    for (const auto &[entry, command] : commands)
        QObject::connect(entry, &QAction::triggered, help, command);
}
