// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pads/PopUpFields.h"

class FrmMain;
class PadCommandRunner;

// The Programming, Mode and Misc pads, each drawn from its table into the body of its card in
// the window's pad stack.
void installProgrammingPad(FrmMain &window, PadCommandRunner &runner);
void installModePad(FrmMain &window, PadCommandRunner &runner);
void installMiscPad(FrmMain &window, PadCommandRunner &runner, const PopUpFields &popUp);
