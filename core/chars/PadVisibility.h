// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/CharacterPads.h"

#include <array>

// Which character pads are shown and which of their Keyboard menu items are enabled. The
// keyboard and Greek pads share one place, the keyboard pad in front.
namespace qarmel {

struct CharPadsState {
    std::array<bool, kCharPadCount> shown{};
    std::array<bool, kCharPadCount> menuEnabled{};

    bool operator==(const CharPadsState &) const = default;
};

// Every pad shown (the Greek pad hidden behind the keyboard pad); only "Greek Pad" enabled.
CharPadsState initialCharPadsState();

enum class PadCommand { MenuItem, FunctionKey, CloseButton };

// The state after the menu item, a function key or the close button of `pad` is used. A
// function key, unlike the menu item, leaves the menu item of the pad it hides as it was.
CharPadsState afterPadCommand(CharPadsState state, PadCommand command, CharPad pad);

// Shown and not covered by the keyboard pad.
bool isPadSeen(const CharPadsState &state, CharPad pad);

} // namespace qarmel
