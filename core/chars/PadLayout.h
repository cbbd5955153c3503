// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/CharacterPads.h"

#include <optional>
#include <string>
#include <vector>

// Where each key of a character pad is drawn, in pixels from the pad's top left corner, and what
// a click on it runs. The keyboard and Greek pads share one frame: the function keys on top, the
// staggered letter rows, the bottom row and a tall Enter key at the right.
namespace qarmel {

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr int right() const { return x + width; }
    constexpr int bottom() const { return y + height; }
    bool operator==(const PixelRect &) const = default;
};

// The array a key's region belongs to; Inert keys are drawn only and take no click.
enum class KeyRegion { Inert, Character, Enter, Caps, Function, Close };

struct PadKeyPlace {
    KeyRegion region = KeyRegion::Inert;
    // The index in the region's array: CmdSpeChar, CmdEnterChar, cmdCaps, FuncKey or Close.
    int index = 0;
    PixelRect rect;
    std::u16string face;
    // What a screen reader says: the face, or for a blank character key the character it inserts.
    std::u16string name;
    std::string tooltip;
    bool handCursor = false;
};

struct PadFace {
    // The strip carrying the pad's name and close button; the keyboard and Greek pads have none.
    std::optional<PixelRect> titleBar;
    std::vector<PadKeyPlace> keys;
};

PadFace padFace(CharPad pad);

// What a character key's tooltip says: the name of what it inserts, both cases where it follows
// Caps Lock.
std::string keyTooltip(const CharKey &key);

} // namespace qarmel
