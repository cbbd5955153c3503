// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CommandPad.h"

#include <span>

// Control flow, input/output, definitions, variable management and link commands; most leave the
// caret where the user types next (a condition, a prompt, a block's body).
namespace qarmel {

const CommandPad &programmingPad();

// The two buttons below the first column that declare every assigned variable.
std::span<const PadCommand> programmingPadButtons();

} // namespace qarmel
