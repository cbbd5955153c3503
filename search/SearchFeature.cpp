// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SearchFeature.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "search/FrmSearch.h"

#include <QAction>

namespace {

FrmSearch *frmSearchOf(FrmMain &window)
{
    return window.findChild<FrmSearch *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// The find window is made when first asked for: until then it would only slow the window's start.
void installSearch(FrmMain &window)
{
    QObject::connect(window.menu().FindMenu, &QAction::triggered, &window, [&window] {
        FrmSearch *frmSearch = frmSearchOf(window);
        (frmSearch ? frmSearch : new FrmSearch(window))->FindMenu();
    });
}

void resetFindWindowValues(FrmMain &window)
{
    if (FrmSearch *frmSearch = frmSearchOf(window))
        frmSearch->resetProgramWideValues();
}
