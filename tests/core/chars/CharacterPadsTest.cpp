// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/CharacterPads.h"

#include "core/text/CharacterCodes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace qarmel {
namespace {

// Builds a string of single bytes, one per code, so expected texts can be written as numbers.
std::string codes(std::initializer_list<int> list)
{
    std::string text;
    for (int code : list)
        text += static_cast<char>(code);
    return text;
}

// The insertion rules by index, written out on their own to check the tables against.
std::string expectedText(int index, bool capsLockOn)
{
    // These three indexes insert their own code followed by an opening parenthesis.
    if (index == 168 || index == 188 || index == 189)
        return codes({index, '('});
    // The two store keys, 322 and 0, both insert code 22.
    if (index == 322 || index == 0)
        return codes({22});
    // Indexes 1 and 2 insert a space and "=", the same texts as the keyboard keys at their places.
    if (index == 1)
        return " ";
    if (index == 61 || index == 2)
        return "=";
    // Lowercase Latin letters become capitals with Caps Lock on by subtracting 32, for example 97
    // becomes 65.
    if (index >= 97 && index <= 122)
        return codes({capsLockOn ? index - 32 : index});
    // Only these Greek indexes change with Caps Lock: 140 and 340 both give 139, and the other
    // four give the code one below their own, for example 148 gives 147.
    if (capsLockOn) {
        if (index == 140 || index == 340)
            return codes({139});
        if (index == 143 || index == 133 || index == 131 || index == 148)
            return codes({index - 1});
    }
    // Every other key inserts its own code, and indexes from 256 up are reduced by 200 so they fit
    // one byte, for example 336 inserts 136.
    return codes({index < 256 ? index : index - 200});
}

// Every key of every pad is checked in both Caps Lock states, so the tables and the rules above
// must agree key by key.
TEST(CharacterPads, EveryKeyInsertsWhatItsIndexSelects)
{
    for (const CharPadInfo &pad : charPads()) {
        for (const CharKey &key : pad.keys) {
            for (bool caps : {false, true})
                EXPECT_EQ(std::string(key.text.forCapsLock(caps)), expectedText(key.index, caps))
                    << "index " << key.index << (caps ? " with" : " without") << " Caps Lock";
        }
    }
}

// Rebuilds each pad's grid from the keys' row and column, fills gaps with -1 and compares the grid
// with the expected rows. The keyboard's first row is empty, and its last row starts with a gap,
// so no character key sits at column 0 of row 4.
TEST(CharacterPads, KeysSitInTheirRows)
{
    using Rows = std::vector<std::vector<int>>;
    const struct {
        CharPad pad;
        Rows rows;
    } layouts[] = {
        {CharPad::Number,
         {{91, 93, 123, 125}, {40, 41, 44, 47}, {55, 56, 57, 42}, {52, 53, 54, 45}, {49, 50, 51, 43}, {48, 46, 173}}},
        {CharPad::Math,
         {{31, 30, 29, 28},
          {149, 150, 151, 152},
          {153, 154, 155, 215},
          {156, 158, 157, 168},
          {177, 176, 178, 179},
          {180, 188, 189, 190}}},
        {CharPad::Symbols,
         {{14, 15, 16, 127, 169},
          {17, 18, 19, 20, 170},
          {21, 22, 23, 24, 174},
          {25, 26, 27, 160, 186},
          {162, 163, 164, 165, 191},
          {166, 167, 171, 187, 124}}},
        {CharPad::Keyboard,
         {{},
          {113, 119, 101, 114, 116, 121, 117, 105, 111, 112},
          {97, 115, 100, 102, 103, 104, 106, 107, 108},
          {122, 120, 99, 118, 98, 110, 109, 136},
          {-1, 322, 32, 61}}},
    };
    for (const auto &layout : layouts) {
        Rows actual;
        for (const CharKey &key : charPad(layout.pad).keys) {
            // The grid grows on demand; rows are padded with -1 so unfilled columns show up as
            // gaps.
            actual.resize(std::max<std::size_t>(actual.size(), key.row + 1));
            auto &row = actual[key.row];
            row.resize(std::max<std::size_t>(row.size(), key.column + 1), -1);
            row[key.column] = key.index;
        }
        EXPECT_EQ(actual, layout.rows) << charPad(layout.pad).control;
    }
}

// Each Greek key must share its row and column with a Latin letter key, for example index 340 with
// 'p', and must have the given lower and upper texts. The Greek pad's indexes must then be exactly
// these letters plus 0, 1, 2 and the blank 140.
TEST(CharacterPads, GreekKeysSitOnTheKeyboardsLetterPlaces)
{
    const struct {
        char place;
        int index;
        int capsOff;
        int capsOn;
    } greek[] = {
        {'q', 336, 136, 136}, {'w', 148, 148, 147}, {'e', 134, 134, 134}, {'r', 141, 141, 141}, {'t', 144, 144, 144},
        {'y', 146, 146, 146}, {'p', 340, 140, 139}, {'a', 128, 128, 128}, {'s', 143, 143, 142}, {'d', 133, 133, 132},
        {'f', 145, 145, 145}, {'g', 131, 131, 130}, {'l', 137, 137, 137}, {'z', 135, 135, 135}, {'x', 138, 138, 138},
        {'b', 129, 129, 129}, {'m', 181, 181, 181},
    };
    // Index 136 is the keyboard key whose place the blank Greek key 140 takes.
    const CharKey *theta = findCharKey(136);
    ASSERT_NE(theta, nullptr);
    // These are the Greek bottom-row keys that mirror the keyboard's store, space and equals keys.
    std::vector<int> expectedIndexes{0, 1, 2};
    for (const auto &g : greek) {
        const CharKey *letter = findCharKey(g.place);
        const CharKey *key = findCharKey(g.index);
        ASSERT_NE(key, nullptr) << g.place;
        EXPECT_EQ(std::pair(key->row, key->column), std::pair(letter->row, letter->column)) << g.place;
        EXPECT_EQ(std::string(key->text.lower), codes({g.capsOff})) << g.place;
        EXPECT_EQ(std::string(key->text.upper), codes({g.capsOn})) << g.place;
        expectedIndexes.push_back(g.index);
    }
    const CharKey *blank = findCharKey(140);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(std::pair(blank->row, blank->column), std::pair(theta->row, theta->column));
    expectedIndexes.push_back(140);

    std::vector<int> greekIndexes;
    for (const CharKey &key : charPad(CharPad::Greek).keys)
        greekIndexes.push_back(key.index);
    // Both lists are sorted, so the order of keys within the table does not matter.
    std::ranges::sort(greekIndexes);
    std::ranges::sort(expectedIndexes);
    EXPECT_EQ(greekIndexes, expectedIndexes);
}

// The Greek indexes 0, 1 and 2 must match the keyboard's 322, space and "=" in lower text and in
// place.
TEST(CharacterPads, TheGreekPadsBottomRowMatchesTheKeyboards)
{
    for (const auto &[greek, keyboard] : {std::pair{0, 322}, {1, 32}, {2, 61}}) {
        const CharKey *g = findCharKey(greek);
        const CharKey *k = findCharKey(keyboard);
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->text.lower, k->text.lower);
        EXPECT_EQ(std::pair(g->row, g->column), std::pair(k->row, k->column));
    }
}

// The expected set is the 26 lowercase letters plus six Greek indexes. Pi counts twice, as 340 and
// as the blank 140, so the five pairs give six indexes.
TEST(CharacterPads, OnlyLettersAndFiveGreekPairsFollowCapsLock)
{
    std::set<int> expected{148, 340, 143, 133, 131, 140};
    for (int letter = 'a'; letter <= 'z'; ++letter)
        expected.insert(letter);
    std::set<int> following;
    for (const CharPadInfo &pad : charPads())
        for (const CharKey &key : pad.keys)
            if (key.text.followsCapsLock())
                following.insert(key.index);
    EXPECT_EQ(following, expected);
}

// A set insert reports false on a repeat, so any index used twice across the pads fails with that
// index in the message.
TEST(CharacterPads, IndexesAreUniqueAcrossPads)
{
    std::set<int> seen;
    for (const CharPadInfo &pad : charPads())
        for (const CharKey &key : pad.keys)
            EXPECT_TRUE(seen.insert(key.index).second) << key.index;
}

// Letters show as capitals. A few keys have their own faces: division, multiplication and minus
// signs for 47, 42 and 173, and "Store →" for both store keys. The blank 140 shows nothing.
TEST(CharacterPads, FacesShowTheGlyphWithCapitalLettersAndAFewOwnFaces)
{
    const struct {
        int index;
        std::u16string face;
    } cases[] = {
        {97, u"A"},           {122, u"Z"}, {136, u"θ"},
        {47, u"÷"},           {42, u"×"},  {173, u"−"},
        {168, u"√"},          {188, u"∂"}, {322, u"Store \u2192"},
        {0, u"Store \u2192"}, {148, u"ω"}, {340, u"π"},
        {140, u""},           {61, u"="},
    };
    for (const auto &c : cases) {
        const CharKey *key = findCharKey(c.index);
        ASSERT_NE(key, nullptr) << c.index;
        EXPECT_EQ(keyFace(*key), c.face) << c.index;
    }
}

// Checks each pad's names, function key number, window rectangle, Enter and Caps indexes and close
// button index. Only the keyboard and Greek pads have a Caps key, and both share the rectangle
// 323, 20, 449 by 199.
TEST(CharacterPads, PadsHaveTheirPlacesMenusAndRegions)
{
    const struct {
        CharPad pad;
        std::string_view control, menuItem, caption, tooltip;
        int functionKey, x, y, width, height;
        std::optional<int> enter, caps;
        int close;
    } pads[] = {
        {CharPad::Math, "MathPad", "Mathpads", "Math Pad", "Math Key Pad", 7, 24, 22, 149, 200, std::nullopt,
         std::nullopt, 2},
        {CharPad::Number, "NumPad", "NumericPad", "Number Pad", "Number Key Pad", 6, 172, 24, 151, 200, 1, std::nullopt,
         1},
        {CharPad::Keyboard, "KeyPad", "KeyboardMain", "Keyboard Pad", "Main KeyBoard Pad", 4, 323, 20, 449, 199, 0, 0,
         0},
        {CharPad::Greek, "GreekPad", "GreekPads", "Greek Pad", "Greek Key Pad", 5, 323, 20, 449, 199, 2, 1, 4},
        {CharPad::Symbols, "SymbolPad", "SymbolPads", "Symbols Pad", "Symbol Key Pad", 8, 784, 20, 183, 198,
         std::nullopt, std::nullopt, 3},
    };
    for (const auto &p : pads) {
        const CharPadInfo &info = charPad(p.pad);
        EXPECT_EQ(info.pad, p.pad);
        EXPECT_EQ(info.control, p.control);
        EXPECT_EQ(info.menuItem, p.menuItem);
        EXPECT_EQ(info.menuCaption, p.caption);
        EXPECT_EQ(info.functionKeyTooltip, p.tooltip);
        EXPECT_EQ(info.functionKeyNumber, p.functionKey);
        EXPECT_EQ((std::array{info.x, info.y, info.width, info.height}), (std::array{p.x, p.y, p.width, p.height}));
        EXPECT_EQ(info.enterIndex, p.enter);
        EXPECT_EQ(info.capsIndex, p.caps);
        EXPECT_EQ(closeButtonIndex(p.pad), p.close);
    }
}

// Indexes 4 to 8 and 11 to 15 open the keyboard, Greek, number, math and symbols pads in that
// order; indexes 1 to 3, 9, 10 and 16 open none.
TEST(CharacterPads, FunctionKeysShowThePadOfTheirShortcut)
{
    const struct {
        int index;
        std::optional<CharPad> target;
    } keys[] = {
        {1, std::nullopt},     {2, std::nullopt},    {3, std::nullopt},       {4, CharPad::Keyboard},
        {5, CharPad::Greek},   {6, CharPad::Number}, {7, CharPad::Math},      {8, CharPad::Symbols},
        {9, std::nullopt},     {10, std::nullopt},   {11, CharPad::Keyboard}, {12, CharPad::Greek},
        {13, CharPad::Number}, {14, CharPad::Math},  {15, CharPad::Symbols},  {16, std::nullopt},
    };
    for (const auto &k : keys)
        EXPECT_EQ(functionKeyTarget(k.index), k.target) << "FuncKey(" << k.index << ")";
}

} // namespace
} // namespace qarmel
