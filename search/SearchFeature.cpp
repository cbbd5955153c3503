#include "search/SearchFeature.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "search/FrmSearch.h"

#include <QAction>

// The find window is made when first asked for: until then it would only slow the window's start.
void installSearch(FrmMain &window)
{
    QObject::connect(window.menu().FindMenu, &QAction::triggered, &window, [&window] {
        auto *frmSearch = window.findChild<FrmSearch *>(QString(), Qt::FindDirectChildrenOnly);
        (frmSearch ? frmSearch : new FrmSearch(window))->FindMenu();
    });
}

void resetFindWindowValues(FrmMain &window)
{
    if (auto *frmSearch = window.findChild<FrmSearch *>(QString(), Qt::FindDirectChildrenOnly))
        frmSearch->resetProgramWideValues();
}
