// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

// The six pads on the right of the main window lie in one stack of overlapping cards: only the
// title strip of each shows, except for the open pad in the lowest slot, which shows whole.
namespace qarmel {

enum class Pad { Prgm, Dialog, Misc, Mode, ToolBar, Custom };
inline constexpr int kPadCount = 6;

inline constexpr std::array<int, kPadCount> kSlotTops{28, 54, 80, 106, 132, 158};
inline constexpr int kPadWidth = 261;
inline constexpr int kPadHeight = 283;

// Pads from the top slot (28) down to the open slot (158); each lies in front of those above it.
using PadOrder = std::array<Pad, kPadCount>;

PadOrder startupPadOrder();
PadOrder padOrderAfterOpening(Pad clicked);

} // namespace qarmel
