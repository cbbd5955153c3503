// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

class FrmMain;
class LinkOpener;

// The Help menu: the user guide (F1), the version and credits windows and the project's web
// page, all opened with the desktop's own opener.
void installAbout(FrmMain &window);

// The same, opening addresses with `links` (tests pass one that records them).
void installAbout(FrmMain &window, std::unique_ptr<LinkOpener> links);
