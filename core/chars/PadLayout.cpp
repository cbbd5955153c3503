// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/PadLayout.h"

#include "core/text/CharacterCodes.h"

#include <algorithm>
#include <array>

namespace qarmel {
namespace {

// The same space separates keys across and down.
constexpr int kGap = 3;
constexpr int kMargin = 6;

// Number, math and symbols pads: a title bar above an even grid of six rows.
constexpr int kTitleHeight = 22;
constexpr int kCloseSize = 17;
constexpr int kGridRows = 6;

// Keyboard and Greek pads: rows of letter keys, each row set further right like a typewriter's.
constexpr int kFrameWidth = 427;
constexpr int kFunctionRowTop = 6;
constexpr int kFunctionKeyWidth = 46;
constexpr int kFunctionKeyHeight = 24;
constexpr int kFunctionKeyCount = 8;
constexpr int kLetterWidth = 40;
constexpr int kLetterHeight = 37;
constexpr int kFirstLetterRowTop = 35;
// Indexed by row 0 to 4; rows 0 and 4 are 0 because the function row and the bottom row are placed
// by their own tables. Row 2 sits 10 px and row 3 30 px further right.
constexpr std::array kRowIndent{0, 0, 10, 30, 0};
constexpr int kBottomRow = 4;
constexpr int kCapsColumn = 0;
constexpr int kLeftArrowColumn = 4;

struct Span {
    int x;
    int width;
};

// Caps, Store, the space bar, "=" and the left arrow.
constexpr std::array<Span, 5> kBottomRowKeys{{{0, 62}, {65, 62}, {130, 155}, {288, 40}, {331, 40}}};
// Starts kGap after the left arrow (331 + 40 + 3) and ends at 427, the frame's right edge.
constexpr Span kEnterSpan{374, 53};

int rowTop(int row)
{
    // Row 1 is at 35, row 2 at 75, row 3 at 115 and row 4 at 155; row 0 is not placed here.
    return kFirstLetterRowTop + (row - 1) * (kLetterHeight + kGap);
}

PadKeyPlace characterKey(const CharKey &key, PixelRect rect)
{
    const std::u16string face = keyFace(key);
    const auto inserted = static_cast<Code>(key.text.lower.front());
    // A screen reader says what the key shows; the space bar shows nothing it could say.
    const std::u16string shown = face.empty() ? std::u16string(1, glyphOf(inserted)) : face;
    const std::u16string name = inserted == u' ' ? u"Space" : shown;
    // A key with an empty face draws blank and shows no hand cursor, yet still inserts its text.
    return {KeyRegion::Character, key.index, rect, face, name, keyTooltip(key), !face.empty()};
}

PadKeyPlace closeButton(CharPad pad, PixelRect rect)
{
    return {KeyRegion::Close, closeButtonIndex(pad), rect, u"\u00D7", u"Close", std::string(kCloseTooltip), true};
}

PadKeyPlace enterKey(int index, PixelRect rect)
{
    return {KeyRegion::Enter, index, rect, u"Enter", u"Enter", "New line", true};
}

std::u16string functionFace(int number)
{
    // One digit only, which holds while kFunctionKeyCount stays at 8 or below.
    return u"F" + std::u16string(1, static_cast<char16_t>(u'0' + number));
}

PadKeyPlace functionKey(const CharPadInfo &info, int number, PixelRect rect)
{
    const auto key = std::ranges::find(info.functionKeys, number, &FunctionKey::number);
    // A number this pad has no FunctionKey for, such as F1 to F3 on the Greek pad, is drawn only.
    if (key == info.functionKeys.end())
        return {KeyRegion::Inert, 0, rect, functionFace(number), functionFace(number), {}, false};
    const auto target = functionKeyTarget(key->index);
    // F1 to F3 on the keyboard pad open no pad, so they get no tooltip and no hand cursor.
    const std::string tooltip = target ? std::string(charPad(*target).functionKeyTooltip) : std::string();
    return {KeyRegion::Function, key->index, rect, functionFace(number), functionFace(number), tooltip,
            target.has_value()};
}

const CharKey *keyAt(const CharPadInfo &info, int row, int column)
{
    const auto key =
        std::ranges::find_if(info.keys, [&](const CharKey &k) { return k.row == row && k.column == column; });
    return key == info.keys.end() ? nullptr : &*key;
}

PixelRect framePlace(int left, int row, int column)
{
    if (row == kBottomRow) {
        // On the bottom row the column indexes kBottomRowKeys, so it must be 0 to 4.
        const Span span = kBottomRowKeys[column];
        return {left + span.x, rowTop(row), span.width, kLetterHeight};
    }
    // Example: row 2, column 3 gives x = left + 10 + 3 × 43 = left + 139 and y = 75.
    return {left + kRowIndent[row] + column * (kLetterWidth + kGap), rowTop(row), kLetterWidth, kLetterHeight};
}

PadFace keyboardFrame(const CharPadInfo &info)
{
    // Centres the 427 px frame: the pad width of 449 gives left = 11.
    const int left = (info.width - kFrameWidth) / 2;
    PadFace face;
    for (int number = 1; number <= kFunctionKeyCount; ++number) {
        // F1 starts at left and each next key 49 px further; F8 ends at left + 389.
        const PixelRect rect{left + (number - 1) * (kFunctionKeyWidth + kGap), kFunctionRowTop, kFunctionKeyWidth,
                             kFunctionKeyHeight};
        face.keys.push_back(functionKey(info, number, rect));
    }
    face.keys.push_back(closeButton(
        info.pad, {left + kFrameWidth - kFunctionKeyHeight, kFunctionRowTop, kFunctionKeyHeight, kFunctionKeyHeight}));

    // Every place of the keyboard pad is drawn; a pad without a key at a place draws it blank.
    for (const CharKey &place : charPad(CharPad::Keyboard).keys) {
        const PixelRect rect = framePlace(left, place.row, place.column);
        if (const CharKey *key = keyAt(info, place.row, place.column))
            face.keys.push_back(characterKey(*key, rect));
        else
            face.keys.push_back({KeyRegion::Inert, 0, rect, {}, u"Blank key", {}, false});
    }
    // Dereferenced without a check: keyboardFrame runs only for pads with a capsIndex, and both
    // such pads also set an enterIndex.
    face.keys.push_back({KeyRegion::Caps, *info.capsIndex, framePlace(left, kBottomRow, kCapsColumn), u"Caps", u"Caps",
                         "Caps Lock", true});
    face.keys.push_back(
        {KeyRegion::Inert, 0, framePlace(left, kBottomRow, kLeftArrowColumn), u"\u2190", u"\u2190", {}, false});
    // Spans rows 3 and 4: the top is 115 and the height 2 × 37 + 3 = 77, so it ends at 192, the
    // bottom of row 4.
    face.keys.push_back(enterKey(
        *info.enterIndex, {left + kEnterSpan.x, rowTop(kBottomRow - 1), kEnterSpan.width, 2 * kLetterHeight + kGap}));
    return face;
}

PadFace gridPad(const CharPadInfo &info)
{
    // Columns = largest column + 1: 4 for the number and math pads, 5 for the symbols pad.
    // std::ranges::max needs at least one key.
    const int columns = 1 + std::ranges::max(info.keys, {}, &CharKey::column).column;
    const int gridTop = kTitleHeight + kMargin - 1;
    const int innerWidth = info.width - 2 * kMargin;
    const int innerHeight = info.height - gridTop - kMargin;
    // Integer division; example for the number pad (151 × 200): gridTop = 27, innerWidth = 139
    // gives keyWidth (139 − 9) / 4 = 32, and innerHeight = 167 gives keyHeight (167 − 15) / 6 =
    // 25.
    const int keyWidth = (innerWidth - (columns - 1) * kGap) / columns;
    const int keyHeight = (innerHeight - (kGridRows - 1) * kGap) / kGridRows;
    // The pixels the division drops are split on both sides to centre the grid: the example gets
    // left = 7 and top = 28.
    const int left = kMargin + (innerWidth - columns * keyWidth - (columns - 1) * kGap) / 2;
    const int top = gridTop + (innerHeight - kGridRows * keyHeight - (kGridRows - 1) * kGap) / 2;
    const auto cell = [&](int row, int column) {
        return PixelRect{left + column * (keyWidth + kGap), top + row * (keyHeight + kGap), keyWidth, keyHeight};
    };

    PadFace face;
    face.titleBar = PixelRect{0, 0, info.width, kTitleHeight};
    face.keys.push_back(
        closeButton(info.pad, {info.width - kCloseSize - 3, (kTitleHeight - kCloseSize) / 2, kCloseSize, kCloseSize}));
    for (const CharKey &key : info.keys)
        face.keys.push_back(characterKey(key, cell(key.row, key.column)));
    if (info.enterIndex)
        face.keys.push_back(enterKey(*info.enterIndex, cell(kGridRows - 1, columns - 1)));
    return face;
}

} // namespace

PadFace padFace(CharPad pad)
{
    const CharPadInfo &info = charPad(pad);
    // A caps index is what sets the keyboard and Greek pads apart from the grid pads.
    return info.capsIndex ? keyboardFrame(info) : gridPad(info);
}

std::string keyTooltip(const CharKey &key)
{
    const auto nameOfFirst = [](std::string_view text) { return std::string(nameOf(static_cast<Code>(text.front()))); };
    std::string tooltip = nameOfFirst(key.text.lower);
    // Cased keys read "lower / upper", with the name of each code.
    if (key.text.followsCapsLock())
        tooltip += " / " + nameOfFirst(key.text.upper);
    // A two-code key adds its remaining code as text: the name of its sign, then ", then (".
    if (key.text.lower.size() > 1)
        tooltip += ", then " + std::string(key.text.lower.substr(1));
    return tooltip;
}

} // namespace qarmel
