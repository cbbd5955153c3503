#include "SearchFeature.h"

#include "FrmMain.h"
#include "FrmSearch.h"
#include "MainMenu.h"

#include <QAction>

void installSearch(FrmMain &window)
{
    auto *frmSearch = new FrmSearch(window);
    QAction *findMenu = window.menu().FindMenu;
    QObject::connect(findMenu, &QAction::triggered, frmSearch, &FrmSearch::FindMenu);
    findMenu->setEnabled(true);
}

void resetFindWindowValues(FrmMain &window)
{
    if (auto *frmSearch = window.findChild<FrmSearch *>(QString(), Qt::FindDirectChildrenOnly))
        frmSearch->resetProgramWideValues();
}
