// SPDX-License-Identifier: GPL-3.0-or-later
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

// The search field is made when first asked for: until then it would only slow the window's start.
void addFindCommand(FrmMain &window, PadCommandRunner &runner)
{
    // The action joins the Menus menu after a separator, and Ctrl+K triggers it too.
    QMenu &menus = *window.menu().Menus;
    menus.addSeparator();
    QAction *find = menus.addAction(QObject::tr("Find Command..."));
    find->setObjectName(QStringLiteral("FindCommand"));
    find->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    // The lambda is mutable and holds its own pointer, so the first trigger creates the
    // CommandSearch and every later trigger reopens that same one.
    QObject::connect(find, &QAction::triggered, &window,
                     [&window, &runner, search = static_cast<CommandSearch *>(nullptr)]() mutable {
                         if (!search)
                             search = new CommandSearch(window, runner);
                         search->open();
                     });
}

} // namespace

void installPads(FrmMain &window)
{
    // One pair of PopUp fields is made here and shared: the runner reads them and the Misc pad
    // shows them, and since the struct holds pointers every copy reaches the same two edits.
    const PopUpFields popUp = createPopUpFields();
    // Parented to the window, which deletes it; the pads, the catalogs and the search all hold it
    // by reference.
    auto *runner = new PadCommandRunner(window.editor(), popUp, &window);
    installProgrammingPad(window, *runner);
    installModePad(window, *runner);
    installMiscPad(window, *runner, popUp);
    new CatalogStacks(window.catalogArea(), window.menu(), *runner, &window);
    addFindCommand(window, *runner);
}
