// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class FrmMain;

// Caps Lock as the pads and the Greek letters read it, and the Caps key's flip of it.
bool capsLockOn(const FrmMain &window);

// Flips Caps Lock from whatever state it is in now, also after the physical key was used, leaves
// Num Lock as it is, and shows the new state on the window's Caps light at once.
void flipCapsLock(FrmMain &window);
