// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FrmMain;

// The command pads: the five catalog cards in the catalog area with the "Menu" menu, the
// Programming (with the Local and Delvar buttons), Mode and Misc (with the PopUp builder) pads
// in the pad stack, and the command search under "Find Command..." (Ctrl+K).
void installPads(FrmMain &window);
