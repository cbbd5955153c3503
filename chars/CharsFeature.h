// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FrmMain;

// Character input: the keyboard, Greek, number, math and symbols pads in the window's bottom
// strip with the Keyboard menu, and the Special Characters menu with its Character Map.
void installCharacterInput(FrmMain &window);
