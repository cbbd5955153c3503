// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FrmMain;

// The editor's knowledge of the language: highlighting, the line-number gutter, block and bracket
// partners, live checking with its Problems panel, auto-indent and Format Program (Edit menu), the
// caret's line and column in the status strip, and the View menu that switches each part.
void installLanguage(FrmMain &window);
