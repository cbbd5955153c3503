// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FrmMain;

// Find and replace: the Edit menu's Find And/Or Replace opens the find window (FrmSearch.h),
// which is made then and lives as long as the main window.
void installSearch(FrmMain &window);

// Forgets the find window's last query and restarts its history counters, as at program start.
void resetFindWindowValues(FrmMain &window);
