// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/CapsText.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The five pads of calculator keys in the strip at the bottom of the main window. A click on a
// character key inserts its text at the caret and leaves the caret after it (after the "(" of
// the two-code keys); nothing else moves the caret.
namespace qarmel {

// In the order of the pads' close buttons: Close(n) closes CharPad(n).
enum class CharPad { Keyboard, Number, Math, Symbols, Greek };
inline constexpr int kCharPadCount = 5;

constexpr int closeButtonIndex(CharPad pad)
{
    return static_cast<int>(pad);
}

// A CmdSpeChar region. Rows and columns count from 0 at the top left of the pad's key grid; on
// the keyboard and Greek pads row 0 holds the function keys, rows 1 to 3 the letter keys and
// row 4 Caps, Store, space and "=", and the Greek keys sit at the places of letter keys.
struct CharKey {
    int index;
    int row;
    int column;
    CapsText text;
    // Set only where the face differs from the glyph the key inserts; an empty face is drawn
    // blank and shows no hand cursor.
    std::optional<std::u16string_view> face = std::nullopt;
};

// FuncKey(index), drawn with the face F<number>.
struct FunctionKey {
    int index;
    int number;
};

struct CharPadInfo {
    CharPad pad;
    std::string_view control;
    std::string_view menuItem;
    std::string_view menuCaption;
    // The pad's menu shortcut and the function key that shows it on the keyboard and Greek pads.
    int functionKeyNumber;
    std::string_view functionKeyTooltip;
    int x;
    int y;
    int width;
    int height;
    std::span<const CharKey> keys;
    std::optional<int> enterIndex;
    std::optional<int> capsIndex;
    std::span<const FunctionKey> functionKeys;
};

inline constexpr std::string_view kCloseTooltip = "Close";
inline constexpr std::string_view kEnterKeyText = "\r\n";
inline constexpr int kPadStripWidth = 1000;

std::span<const CharPadInfo, kCharPadCount> charPads();
const CharPadInfo &charPad(CharPad pad);

// The key whose CmdSpeChar index this is, on whichever pad; nullptr when no key has it.
const CharKey *findCharKey(int index);

// The pad a function key shows; none for F1 to F3.
std::optional<CharPad> functionKeyTarget(int funcKeyIndex);

// What the key face shows: the glyph of the code inserted with Caps Lock off, letters as capitals.
std::u16string keyFace(const CharKey &key);

} // namespace qarmel
