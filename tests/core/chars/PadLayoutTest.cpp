// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/PadLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qarmel {
namespace {

// All five pads, so every layout check covers each of them.
constexpr CharPad kAllPads[] = {CharPad::Keyboard, CharPad::Number, CharPad::Math, CharPad::Symbols, CharPad::Greek};

// The rectangles are treated as half-open, so two keys that only touch at an edge do not overlap.
bool overlap(const PixelRect &a, const PixelRect &b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.bottom() && b.y < a.bottom();
}

// The lookup matches region and index together, because indexes repeat across regions; on the
// keyboard, Close, Enter and Caps all use 0. It returns nullptr when no place matches.
const PadKeyPlace *find(const PadFace &face, KeyRegion region, int index)
{
    const auto key =
        std::ranges::find_if(face.keys, [&](const PadKeyPlace &k) { return k.region == region && k.index == index; });
    return key == face.keys.end() ? nullptr : &*key;
}

// Every key must lie inside its pad, be at least 17 by 16 pixels and overlap no other key. When
// the pad has a title bar, only the close button may overlap it.
TEST(PadLayout, KeysLieInsideTheirPadWithoutOverlapping)
{
    for (CharPad pad : kAllPads) {
        const CharPadInfo &info = charPad(pad);
        const PadFace face = padFace(pad);
        for (const PadKeyPlace &key : face.keys) {
            EXPECT_GE(key.rect.x, 0) << info.control;
            EXPECT_GE(key.rect.y, 0) << info.control;
            EXPECT_LE(key.rect.right(), info.width) << info.control;
            EXPECT_LE(key.rect.bottom(), info.height) << info.control;
            EXPECT_GE(key.rect.width, 17) << info.control;
            EXPECT_GE(key.rect.height, 16) << info.control;
            for (const PadKeyPlace &other : face.keys)
                EXPECT_TRUE(&key == &other || !overlap(key.rect, other.rect))
                    << info.control << ": " << key.index << " and " << other.index;
            if (face.titleBar) {
                EXPECT_EQ(overlap(*face.titleBar, key.rect), key.region == KeyRegion::Close)
                    << info.control << ": " << key.index;
            }
        }
    }
}

// Builds the multiset of regions the pad should draw: its close button, each character and
// function key, and Enter and Caps when the pad has them. It compares this with the non-inert
// places, so a missing or doubled region fails.
TEST(PadLayout, EveryRegionOfAPadIsDrawnOnce)
{
    for (CharPad pad : kAllPads) {
        const CharPadInfo &info = charPad(pad);
        std::multiset<std::pair<KeyRegion, int>> expected{{KeyRegion::Close, closeButtonIndex(pad)}};
        for (const CharKey &key : info.keys)
            expected.insert({KeyRegion::Character, key.index});
        for (const FunctionKey &key : info.functionKeys)
            expected.insert({KeyRegion::Function, key.index});
        if (info.enterIndex)
            expected.insert({KeyRegion::Enter, *info.enterIndex});
        if (info.capsIndex)
            expected.insert({KeyRegion::Caps, *info.capsIndex});

        std::multiset<std::pair<KeyRegion, int>> drawn;
        for (const PadKeyPlace &key : padFace(pad).keys)
            if (key.region != KeyRegion::Inert)
                drawn.insert({key.region, key.index});
        EXPECT_EQ(drawn, expected) << info.control;
        // A pad has a title bar exactly when it has no Caps key.
        EXPECT_EQ(padFace(pad).titleBar.has_value(), !info.capsIndex.has_value()) << info.control;
    }
}

// The Greek face must have the keyboard's rectangles in the same order. The map then pairs keys at
// one place, such as keyboard 'q' with Greek 336, 136 with the blank 140, and 322 with 0.
TEST(PadLayout, TheGreekPadReusesTheKeyboardsFrame)
{
    const PadFace keyboard = padFace(CharPad::Keyboard);
    const PadFace greek = padFace(CharPad::Greek);
    ASSERT_EQ(keyboard.keys.size(), greek.keys.size());
    for (std::size_t i = 0; i < keyboard.keys.size(); ++i)
        EXPECT_EQ(keyboard.keys[i].rect, greek.keys[i].rect) << i;

    const std::map<int, int> samePlace{
        {'q', 336}, {'w', 148}, {'p', 340}, {'a', 128}, {'l', 137}, {'z', 135},
        {'x', 138}, {'m', 181}, {136, 140}, {322, 0},   {32, 1},    {61, 2},
    };
    for (const auto &[keyboardIndex, greekIndex] : samePlace) {
        const PadKeyPlace *k = find(keyboard, KeyRegion::Character, keyboardIndex);
        const PadKeyPlace *g = find(greek, KeyRegion::Character, greekIndex);
        ASSERT_TRUE(k && g) << greekIndex;
        EXPECT_EQ(k->rect, g->rect) << greekIndex;
    }
    // Enter is index 0 on the keyboard but 2 on the Greek pad, and Caps is 0 and 1; the rectangles
    // must still match.
    EXPECT_EQ(find(keyboard, KeyRegion::Enter, 0)->rect, find(greek, KeyRegion::Enter, 2)->rect);
    EXPECT_EQ(find(keyboard, KeyRegion::Caps, 0)->rect, find(greek, KeyRegion::Caps, 1)->rect);

    // Nine letter places carry no Greek letter; with the left arrow and F1 to F3 they are drawn only.
    const auto inert = std::ranges::count(greek.keys, KeyRegion::Inert, &PadKeyPlace::region);
    EXPECT_EQ(inert, 9 + 1 + 3);
}

// Enter must start at the row of 'z', end at the bottom of the row of "=", and share its right
// edge with 'p'. Space must be wider than three letter keys.
TEST(PadLayout, TheEnterKeySpansTheTwoLowestRowsAtTheRight)
{
    const PadFace keyboard = padFace(CharPad::Keyboard);
    const PadKeyPlace *enter = find(keyboard, KeyRegion::Enter, 0);
    const PadKeyPlace *z = find(keyboard, KeyRegion::Character, 'z');
    const PadKeyPlace *equals = find(keyboard, KeyRegion::Character, '=');
    const PadKeyPlace *p = find(keyboard, KeyRegion::Character, 'p');
    // All four lookups are asserted before any of them is dereferenced.
    ASSERT_TRUE(enter && z && equals && p);
    EXPECT_EQ(enter->rect.y, z->rect.y);
    EXPECT_EQ(enter->rect.bottom(), equals->rect.bottom());
    EXPECT_EQ(enter->rect.right(), p->rect.right());
    const PadKeyPlace *space = find(keyboard, KeyRegion::Character, ' ');
    EXPECT_GT(space->rect.width, 3 * z->rect.width);
}

// F1 to F3 have no tooltip and no hand cursor. Each pad-opening function key shows the tooltip of
// the pad it opens, and the Greek pad's indexes 11 to 15 still read F4 to F8. The blank Greek key
// 140 has no face and no hand cursor but keeps pi's tooltip.
TEST(PadLayout, FacesTooltipsAndHandCursors)
{
    const struct {
        CharPad pad;
        KeyRegion region;
        int index;
        std::u16string face;
        std::string tooltip;
        bool hand;
    } cases[] = {
        {CharPad::Keyboard, KeyRegion::Function, 1, u"F1", "", false},
        {CharPad::Keyboard, KeyRegion::Function, 3, u"F3", "", false},
        {CharPad::Keyboard, KeyRegion::Function, 4, u"F4", "Main KeyBoard Pad", true},
        {CharPad::Keyboard, KeyRegion::Function, 5, u"F5", "Greek Key Pad", true},
        {CharPad::Keyboard, KeyRegion::Function, 6, u"F6", "Number Key Pad", true},
        {CharPad::Keyboard, KeyRegion::Function, 7, u"F7", "Math Key Pad", true},
        {CharPad::Keyboard, KeyRegion::Function, 8, u"F8", "Symbol Key Pad", true},
        {CharPad::Greek, KeyRegion::Function, 11, u"F4", "Main KeyBoard Pad", true},
        {CharPad::Greek, KeyRegion::Function, 12, u"F5", "Greek Key Pad", true},
        {CharPad::Greek, KeyRegion::Function, 13, u"F6", "Number Key Pad", true},
        {CharPad::Greek, KeyRegion::Function, 14, u"F7", "Math Key Pad", true},
        {CharPad::Greek, KeyRegion::Function, 15, u"F8", "Symbol Key Pad", true},
        {CharPad::Number, KeyRegion::Close, 1, u"\u00D7", "Close", true},
        {CharPad::Greek, KeyRegion::Close, 4, u"\u00D7", "Close", true},
        {CharPad::Keyboard, KeyRegion::Caps, 0, u"Caps", "Caps Lock", true},
        {CharPad::Number, KeyRegion::Enter, 1, u"Enter", "New line", true},
        {CharPad::Keyboard, KeyRegion::Character, 'a', u"A", "latin small letter a / latin capital letter a", true},
        {CharPad::Greek, KeyRegion::Character, 340, u"\u03C0", "greek small letter pi / greek capital letter pi", true},
        {CharPad::Greek, KeyRegion::Character, 140, u"", "greek small letter pi / greek capital letter pi", false},
        {CharPad::Math, KeyRegion::Character, 189, u"\u222B", "integral, then (", true},
        {CharPad::Number, KeyRegion::Character, 173, u"\u2212", "negation sign", true},
        {CharPad::Keyboard, KeyRegion::Character, 322, u"Store \u2192", "store arrow", true},
    };
    for (const auto &c : cases) {
        const PadFace face = padFace(c.pad);
        const PadKeyPlace *key = find(face, c.region, c.index);
        ASSERT_NE(key, nullptr) << c.index;
        EXPECT_EQ(key->face, c.face) << c.index;
        EXPECT_EQ(key->tooltip, c.tooltip) << c.index;
        EXPECT_EQ(key->handCursor, c.hand) << c.index;
    }
}

// Inert places are exempt. Every other place needs a name, and the faceless blank 140 is named π.
TEST(PadLayout, EveryRegionHasANameForScreenReaders)
{
    for (CharPad pad : kAllPads)
        for (const PadKeyPlace &key : padFace(pad).keys)
            EXPECT_TRUE(key.region == KeyRegion::Inert || !key.name.empty()) << charPad(pad).control << key.index;
    EXPECT_EQ(find(padFace(CharPad::Greek), KeyRegion::Character, 140)->name, u"\u03C0");
    EXPECT_EQ(find(padFace(CharPad::Symbols), KeyRegion::Close, 3)->name, u"Close");
}

} // namespace
} // namespace qarmel
