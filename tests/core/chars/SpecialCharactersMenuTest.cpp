// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/SpecialCharactersMenu.h"

#include "core/chars/CharacterPads.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qarmel {
namespace {

// Builds a one-byte string from a code, matching what an item inserts.
std::string code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// The caption and shortcut of one Greek menu item and the codes it inserts with Caps Lock off and
// on.
struct ExpectedItem {
    std::string_view caption;
    std::string_view shortcut;
    int capsOff;
    int capsOn;
    // The Greek pad key carrying the same name.
    int greekKey;
};

// Listed in menu order, with captions spelled as the menu shows them. Theta and Pi match the pad
// keys 336 and 340, whose indexes exceed one byte, but they insert 136, and 140 or 139.
constexpr ExpectedItem kExpectedGreek[] = {
    {"Alfa", "Ctrl+A", 128, 128, 128},  {"Beta", "Ctrl+B", 129, 129, 129},   {"Delta", "Ctrl+D", 133, 132, 133},
    {"Gamma", "Ctrl+G", 131, 130, 131}, {"Epslon", "Ctrl+E", 134, 134, 134}, {"Zeta", "Ctrl+Z", 135, 135, 135},
    {"Theta", "Ctrl+Q", 136, 136, 336}, {"Lamda", "Ctrl+L", 137, 137, 137},  {"Mu", "Ctrl+M", 181, 181, 181},
    {"Pi", "Ctrl+P", 140, 139, 340},    {"Ro", "Ctrl+R", 141, 141, 141},     {"Segma", "Ctrl+S", 143, 142, 143},
    {"Thaw", "Ctrl+T", 144, 144, 144},  {"Fai", "Ctrl+F", 145, 145, 145},    {"Epsai", "Ctrl+Y", 146, 146, 146},
    {"Omega", "Ctrl+W", 148, 147, 148},
};

// Each item, taken by position, must have the expected caption and shortcut and must insert
// capsOff or capsOn depending on Caps Lock.
TEST(SpecialCharactersMenu, GreekItemsInsertTheirLetterByCapsLock)
{
    const auto items = greekMenuItems();
    for (std::size_t i = 0; i < items.size(); ++i) {
        const ExpectedItem &e = kExpectedGreek[i];
        EXPECT_EQ(items[i].caption, e.caption) << "Greek(" << i << ")";
        EXPECT_EQ(items[i].shortcut, e.shortcut) << e.caption;
        EXPECT_EQ(std::string(items[i].text.forCapsLock(false)), code(e.capsOff)) << e.caption;
        EXPECT_EQ(std::string(items[i].text.forCapsLock(true)), code(e.capsOn)) << e.caption;
    }
}

TEST(SpecialCharactersMenu, GreekItemsMatchTheGreekPadKeyOfTheSameName)
{
    for (const ExpectedItem &e : kExpectedGreek) {
        const CharKey *key = findCharKey(e.greekKey);
        ASSERT_NE(key, nullptr) << e.caption;
        // The pointer difference gives the row's position, which pairs it with the menu item at
        // the same position.
        const auto &item = greekMenuItems()[&e - kExpectedGreek];
        EXPECT_EQ(item.text.lower, key->text.lower) << e.caption;
        EXPECT_EQ(item.text.upper, key->text.upper) << e.caption;
    }
}

// Store on F3 inserts 22 and Remark on F2 inserts 169, the same code in both Caps Lock states.
TEST(SpecialCharactersMenu, StoreAndRemarkIgnoreCapsLock)
{
    const struct {
        const SpecialCharItem &item;
        std::string_view caption;
        std::string_view shortcut;
        int code;
    } cases[] = {
        {storeMenuItem(), "Store", "F3", 22},
        {remarkMenuItem(), "@: Remark", "F2", 169},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(c.item.caption, c.caption);
        EXPECT_EQ(c.item.shortcut, c.shortcut);
        EXPECT_EQ(std::string(c.item.text.forCapsLock(false)), code(c.code)) << c.caption;
        EXPECT_EQ(std::string(c.item.text.forCapsLock(true)), code(c.code)) << c.caption;
    }
}

// The 16 Greek shortcuts, Store, Remark and the character map shortcut give 19. The set drops
// repeats, so any shared shortcut makes the size fall below 19. Ctrl+H must stay unused.
TEST(SpecialCharactersMenu, ShortcutsAreDistinctAndLeaveFindFree)
{
    std::set<std::string_view> shortcuts{storeMenuItem().shortcut, remarkMenuItem().shortcut, kCharMapShortcut};
    for (const SpecialCharItem &item : greekMenuItems())
        shortcuts.insert(item.shortcut);
    EXPECT_EQ(shortcuts.size(), 19u);
    EXPECT_FALSE(shortcuts.contains("Ctrl+H"));
}

// The missing-map message has two lines joined by CR LF, and is shown with this title.
TEST(SpecialCharactersMenu, CharacterMapMessageHasTwoLines)
{
    EXPECT_EQ(kCharMapMissingMessage,
              "The File Following File couldn't be found : charmap.exe\r\nPlease Try to install it.");
    EXPECT_EQ(kCharMapMissingTitle, "Qarmel Ti Program Editor");
}

} // namespace
} // namespace qarmel
