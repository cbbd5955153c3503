// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/PadVisibility.h"

namespace qarmel {
namespace {

std::size_t slot(CharPad pad)
{
    return static_cast<std::size_t>(pad);
}

std::optional<CharPad> padSharingThePlace(CharPad pad)
{
    switch (pad) {
    case CharPad::Keyboard:
        return CharPad::Greek;
    case CharPad::Greek:
        return CharPad::Keyboard;
    default:
        return std::nullopt;
    }
}

} // namespace

CharPadsState initialCharPadsState()
{
    CharPadsState state;
    // Every pad starts shown; the Greek pad is hidden only by being behind the keyboard pad, so
    // its menu item alone starts enabled.
    state.shown.fill(true);
    state.menuEnabled[slot(CharPad::Greek)] = true;
    return state;
}

CharPadsState afterPadCommand(CharPadsState state, PadCommand command, CharPad pad)
{
    // Closing hides the pad and enables its menu item so the pad can be shown again.
    if (command == PadCommand::CloseButton) {
        state.shown[slot(pad)] = false;
        state.menuEnabled[slot(pad)] = true;
        return state;
    }
    state.shown[slot(pad)] = true;
    // A shown pad's own menu item is disabled.
    state.menuEnabled[slot(pad)] = false;
    // Showing the keyboard pad hides the Greek pad and the reverse, since they share one place.
    if (const auto other = padSharingThePlace(pad)) {
        state.shown[slot(*other)] = false;
        // Only the menu item re-enables the hidden pad's item; a function key leaves it unchanged.
        if (command == PadCommand::MenuItem)
            state.menuEnabled[slot(*other)] = true;
    }
    return state;
}

bool isPadSeen(const CharPadsState &state, CharPad pad)
{
    // The Greek pad is covered while the keyboard pad is shown, even when its own flag is set; no
    // other pad is ever covered.
    const bool covered = pad == CharPad::Greek && state.shown[slot(CharPad::Keyboard)];
    return state.shown[slot(pad)] && !covered;
}

} // namespace qarmel
