#include "search/SearchFeature.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "search/FrmSearch.h"

#include <QAction>

void installSearch(FrmMain &window)
{
    auto *frmSearch = new FrmSearch(window);
    QObject::connect(window.menu().FindMenu, &QAction::triggered, frmSearch, &FrmSearch::FindMenu);
}

void resetFindWindowValues(FrmMain &window)
{
    if (auto *frmSearch = window.findChild<FrmSearch *>(QString(), Qt::FindDirectChildrenOnly))
        frmSearch->resetProgramWideValues();
}
