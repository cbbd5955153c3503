// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CommandPad.h"

// Plot, data, matrix, list, folder, picture and problem commands, the graph screen's zoom
// commands, a Recycle-folder snippet and the PopUp builder (index kPopUpCommand).
namespace qarmel {

inline constexpr int kPopUpCommand = 12;

const CommandPad &miscPad();

} // namespace qarmel
