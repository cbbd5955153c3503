#include "pads/PadsFeature.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "pads/CatalogStacks.h"
#include "pads/CommandSearch.h"
#include "pads/PadCommandRunner.h"
#include "pads/StackedPads.h"

#include <QAction>
#include <QMenu>

namespace {

void addFindCommand(MainMenu &menu, CommandSearch &search)
{
    menu.Menus->addSeparator();
    QAction *find = menu.Menus->addAction(QObject::tr("Find Command..."));
    find->setObjectName(QStringLiteral("FindCommand"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    QObject::connect(find, &QAction::triggered, &search, &CommandSearch::open);
}

} // namespace

void installPads(FrmMain &window)
{
    const PopUpFields popUp = createPopUpFields();
    auto *runner = new PadCommandRunner(window.editor(), popUp, &window);
    installProgrammingPad(window, *runner);
    installModePad(window, *runner);
    installMiscPad(window, *runner, popUp);
    new CatalogStacks(window.catalogArea(), window.menu(), *runner, &window);
    addFindCommand(window.menu(), *new CommandSearch(window, *runner));
}
