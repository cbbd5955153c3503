// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FrmMain;

// The block builders: the Toolbar and Custom menu trees with their input prompt, and the Dialog
// form, placed on their pads of the window, with the Toolbar and CustomBar menus connected.
void installBuilders(FrmMain &window);
