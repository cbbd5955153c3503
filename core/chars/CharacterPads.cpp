// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/CharacterPads.h"

#include "core/chars/SingleCode.h"
#include "core/text/CharacterCodes.h"

#include <algorithm>
#include <array>

namespace qarmel {
namespace {

// A key that inserts the code equal to its index, in both Caps Lock states.
constexpr CharKey key(int index, int row, int column)
{
    return {index, row, column, {singleCode(index), singleCode(index)}};
}

// A key whose index is not the code it inserts.
constexpr CharKey key(int index, int row, int column, int code)
{
    return {index, row, column, {singleCode(code), singleCode(code)}};
}

// The two codes differ, so the key's text follows Caps Lock.
constexpr CharKey casedKey(int index, int row, int column, int lower, int upper)
{
    return {index, row, column, {singleCode(lower), singleCode(upper)}};
}

constexpr CharKey letterKey(int index, int row, int column)
{
    // An ASCII lowercase letter less 32 is its capital: 'q' (113) gives 'Q' (81).
    return casedKey(index, row, column, index, index - 32);
}

// A function sign with its parenthesis opened for the argument.
constexpr CharKey openingKey(int index, int row, int column, std::string_view text)
{
    // The text views a string literal, which lives as long as the program, so the key tables can
    // hold it; keyFace and keyTooltip read only its first code as the key's sign.
    return {index, row, column, {text, text}};
}

// Taken by value and returned changed, so it can wrap any key in a constexpr table.
constexpr CharKey withFace(CharKey key, std::u16string_view face)
{
    key.face = face;
    return key;
}

// Like the calculator's own key, the face names the command and shows its arrow.
constexpr std::u16string_view kStoreFace = u"Store \u2192";

// Six rows of four; row 5 has three keys, which leaves its last cell for the Enter key gridPad
// places at the grid's bottom right.
constexpr std::array kNumberKeys{
    key(91, 0, 0), key(93, 0, 1), key(123, 0, 2), key(125, 0, 3),
    key(40, 1, 0), key(41, 1, 1), key(44, 1, 2),  withFace(key(47, 1, 3), u"÷"),
    key(55, 2, 0), key(56, 2, 1), key(57, 2, 2),  withFace(key(42, 2, 3), u"×"),
    key(52, 3, 0), key(53, 3, 1), key(54, 3, 2),  key(45, 3, 3),
    key(49, 4, 0), key(50, 4, 1), key(51, 4, 2),  key(43, 4, 3),
    key(48, 5, 0), key(46, 5, 1), key(173, 5, 2),
};

// A full grid of six rows by four columns; gridPad takes the column count from the largest column
// used here.
constexpr std::array kMathKeys{
    key(31, 0, 0),
    key(30, 0, 1),
    key(29, 0, 2),
    key(28, 0, 3),
    key(149, 1, 0),
    key(150, 1, 1),
    key(151, 1, 2),
    key(152, 1, 3),
    key(153, 2, 0),
    key(154, 2, 1),
    key(155, 2, 2),
    key(215, 2, 3),
    key(156, 3, 0),
    key(158, 3, 1),
    key(157, 3, 2),
    openingKey(168, 3, 3, "\xA8("),
    key(177, 4, 0),
    key(176, 4, 1),
    key(178, 4, 2),
    key(179, 4, 3),
    key(180, 5, 0),
    openingKey(188, 5, 1, "\xBC("),
    openingKey(189, 5, 2, "\xBD("),
    key(190, 5, 3),
};

// Six rows of five columns, so this pad's grid gets five columns.
constexpr std::array kSymbolKeys{
    key(14, 0, 0),  key(15, 0, 1),  key(16, 0, 2),  key(127, 0, 3), key(169, 0, 4), key(17, 1, 0),
    key(18, 1, 1),  key(19, 1, 2),  key(20, 1, 3),  key(170, 1, 4), key(21, 2, 0),  key(22, 2, 1),
    key(23, 2, 2),  key(24, 2, 3),  key(174, 2, 4), key(25, 3, 0),  key(26, 3, 1),  key(27, 3, 2),
    key(160, 3, 3), key(186, 3, 4), key(162, 4, 0), key(163, 4, 1), key(164, 4, 2), key(165, 4, 3),
    key(191, 4, 4), key(166, 5, 0), key(167, 5, 1), key(171, 5, 2), key(187, 5, 3), key(124, 5, 4),
};

// Rows 1 to 3 hold the letters and one more key at row 3, column 7; row 4 holds Store, space and
// "=" at columns 1 to 3, while Caps (column 0) and the left arrow (column 4) are drawn by
// PadLayout. keyboardFrame draws every place listed here on both this pad and the Greek pad.
constexpr std::array kKeyboardKeys{
    letterKey('q', 1, 0), letterKey('w', 1, 1), letterKey('e', 1, 2), letterKey('r', 1, 3),
    letterKey('t', 1, 4), letterKey('y', 1, 5), letterKey('u', 1, 6), letterKey('i', 1, 7),
    letterKey('o', 1, 8), letterKey('p', 1, 9), letterKey('a', 2, 0), letterKey('s', 2, 1),
    letterKey('d', 2, 2), letterKey('f', 2, 3), letterKey('g', 2, 4), letterKey('h', 2, 5),
    letterKey('j', 2, 6), letterKey('k', 2, 7), letterKey('l', 2, 8), letterKey('z', 3, 0),
    letterKey('x', 3, 1), letterKey('c', 3, 2), letterKey('v', 3, 3), letterKey('b', 3, 4),
    letterKey('n', 3, 5), letterKey('m', 3, 6), key(136, 3, 7),       withFace(key(322, 4, 1, kStoreArrow), kStoreFace),
    key(32, 4, 2),        key(61, 4, 3),
};

// Greek letters at the places of the keyboard pad's letter keys; the other letter places are blank.
constexpr std::array kGreekKeys{
    key(336, 1, 0, 136),
    casedKey(148, 1, 1, 148, 147),
    key(134, 1, 2),
    key(141, 1, 3),
    key(144, 1, 4),
    key(146, 1, 5),
    casedKey(340, 1, 9, 140, 139),
    key(128, 2, 0),
    casedKey(143, 2, 1, 143, 142),
    casedKey(133, 2, 2, 133, 132),
    key(145, 2, 3),
    casedKey(131, 2, 4, 131, 130),
    key(137, 2, 8),
    key(135, 3, 0),
    key(138, 3, 1),
    key(129, 3, 4),
    key(181, 3, 6),
    withFace(casedKey(140, 3, 7, 140, 139), u""),
    withFace(key(0, 4, 1, kStoreArrow), kStoreFace),
    key(1, 4, 2, 32),
    key(2, 4, 3, 61),
};

// FuncKey index n shows F n; functionKeyTarget opens the pad whose functionKeyNumber equals the
// key's number, and finds none for F1 to F3.
constexpr std::array<FunctionKey, 8> kKeyboardFunctionKeys{{
    {1, 1},
    {2, 2},
    {3, 3},
    {4, 4},
    {5, 5},
    {6, 6},
    {7, 7},
    {8, 8},
}};

// F1 to F3 are drawn on the Greek pad without a region.
constexpr std::array<FunctionKey, 5> kGreekFunctionKeys{{
    {11, 4},
    {12, 5},
    {13, 6},
    {14, 7},
    {15, 8},
}};

// The order must follow the CharPad enum, since charPad indexes this array by the enum's value.
// The keyboard and Greek pads have the same place and size, so they stack. Only they have a
// capsIndex, which makes padFace draw them in the keyboard frame; the math and symbols pads have
// no Enter key.
constexpr std::array<CharPadInfo, kCharPadCount> kPads{{
    {CharPad::Keyboard, "KeyPad", "KeyboardMain", "Keyboard Pad", 4, "Main KeyBoard Pad", 323, 20, 449, 199,
     kKeyboardKeys, 0, 0, kKeyboardFunctionKeys},
    {CharPad::Number,
     "NumPad",
     "NumericPad",
     "Number Pad",
     6,
     "Number Key Pad",
     172,
     24,
     151,
     200,
     kNumberKeys,
     1,
     std::nullopt,
     {}},
    {CharPad::Math,
     "MathPad",
     "Mathpads",
     "Math Pad",
     7,
     "Math Key Pad",
     24,
     22,
     149,
     200,
     kMathKeys,
     std::nullopt,
     std::nullopt,
     {}},
    {CharPad::Symbols,
     "SymbolPad",
     "SymbolPads",
     "Symbols Pad",
     8,
     "Symbol Key Pad",
     784,
     20,
     183,
     198,
     kSymbolKeys,
     std::nullopt,
     std::nullopt,
     {}},
    {CharPad::Greek, "GreekPad", "GreekPads", "Greek Pad", 5, "Greek Key Pad", 323, 20, 449, 199, kGreekKeys, 2, 1,
     kGreekFunctionKeys},
}};

} // namespace

std::span<const CharPadInfo, kCharPadCount> charPads()
{
    return kPads;
}

const CharPadInfo &charPad(CharPad pad)
{
    // Valid only because kPads lists the pads in enum order.
    return kPads[static_cast<std::size_t>(pad)];
}

const CharKey *findCharKey(int index)
{
    // Pads are searched in kPads order and the first match is returned, so an index reaches its
    // key only if no earlier pad uses it.
    for (const CharPadInfo &pad : kPads) {
        const auto found = std::ranges::find(pad.keys, index, &CharKey::index);
        if (found != pad.keys.end())
            return &*found;
    }
    return nullptr;
}

std::optional<CharPad> functionKeyTarget(int funcKeyIndex)
{
    for (const CharPadInfo &pad : kPads) {
        const auto key = std::ranges::find(pad.functionKeys, funcKeyIndex, &FunctionKey::index);
        if (key == pad.functionKeys.end())
            continue;
        // The key's number picks the pad that has that number as its shortcut: F5 gives the Greek
        // pad.
        const auto target = std::ranges::find(kPads, key->number, &CharPadInfo::functionKeyNumber);
        if (target == kPads.end())
            return std::nullopt;
        return target->pad;
    }
    // The index belongs to no pad's function keys.
    return std::nullopt;
}

std::u16string keyFace(const CharKey &key)
{
    if (key.face)
        return std::u16string(*key.face);
    // The first code is the function sign on the two-code opening keys, never their "(". front()
    // needs a non-empty text, which every table entry has.
    auto code = static_cast<Code>(key.text.lower.front());
    // Letter keys show capitals whatever the Caps Lock state: 'q' shows as 'Q'.
    if (code >= 'a' && code <= 'z')
        code = static_cast<Code>(code - 'a' + 'A');
    return std::u16string(1, glyphOf(code));
}

} // namespace qarmel
