// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/chars/PadVisibility.h"

#include <gtest/gtest.h>

#include <vector>

namespace qarmel {
namespace {

using enum CharPad;
using enum PadCommand;

// One command applied to one pad, so a case can list a sequence of them.
struct Step {
    PadCommand command;
    CharPad pad;
};

// Flags in the order keyboard, number, math, symbols, Greek.
using Flags = std::array<bool, kCharPadCount>;

// All five pads start shown, and only the Greek pad's menu item is enabled. The Greek pad counts
// as shown but not seen, because the keyboard pad covers it.
TEST(PadVisibility, StartsWithTheKeyboardPadCoveringTheGreekPad)
{
    const CharPadsState state = initialCharPadsState();
    EXPECT_EQ(state.shown, (Flags{true, true, true, true, true}));
    EXPECT_EQ(state.menuEnabled, (Flags{false, false, false, false, true}));
    for (CharPad pad : {Keyboard, Number, Math, Symbols})
        EXPECT_TRUE(isPadSeen(state, pad));
    EXPECT_FALSE(isPadSeen(state, Greek));
}

// Each case runs its commands from the initial state. The keyboard and Greek pads exclude each
// other, and showing one hides the other. Showing either one through its menu item also enables
// the menu item of the pad it hid, while a function key leaves that item disabled. Closing a pad
// enables its item, and showing a pad by either command disables its item again. Showing a pad
// that is already shown changes nothing.
TEST(PadVisibility, CommandsFromTheStartGiveTheTablesState)
{
    const struct {
        const char *name;
        std::vector<Step> steps;
        Flags shown;
        Flags menuEnabled;
    } cases[] = {
        {"Greek Pad menu", {{MenuItem, Greek}}, {false, true, true, true, true}, {true, false, false, false, false}},
        {"Greek Pad then Keyboard Pad",
         {{MenuItem, Greek}, {MenuItem, Keyboard}},
         {true, true, true, true, false},
         {false, false, false, false, true}},
        {"F5 leaves Keyboard Pad disabled",
         {{FunctionKey, Greek}},
         {false, true, true, true, true},
         {false, false, false, false, false}},
        {"F5 then F4 leave both disabled",
         {{FunctionKey, Greek}, {FunctionKey, Keyboard}},
         {true, true, true, true, false},
         {false, false, false, false, false}},
        {"close Greek enables its item",
         {{CloseButton, Greek}},
         {true, true, true, true, false},
         {false, false, false, false, true}},
        {"close Greek, F5, then the menu item",
         {{FunctionKey, Greek}, {CloseButton, Greek}, {MenuItem, Greek}},
         {false, true, true, true, true},
         {true, false, false, false, false}},
        {"close and reopen the number pad",
         {{CloseButton, Number}, {MenuItem, Number}},
         {true, true, true, true, true},
         {false, false, false, false, true}},
        {"close math, F7 shows it",
         {{CloseButton, Math}, {FunctionKey, Math}},
         {true, true, true, true, true},
         {false, false, false, false, true}},
        {"close symbols", {{CloseButton, Symbols}}, {true, true, true, false, true}, {false, false, false, true, true}},
        {"closing the keyboard pad",
         {{CloseButton, Keyboard}},
         {false, true, true, true, true},
         {true, false, false, false, true}},
        {"showing a shown pad changes nothing",
         {{MenuItem, Number}, {FunctionKey, Symbols}},
         {true, true, true, true, true},
         {false, false, false, false, true}},
    };
    for (const auto &c : cases) {
        CharPadsState state = initialCharPadsState();
        for (const Step &step : c.steps)
            state = afterPadCommand(state, step.command, step.pad);
        EXPECT_EQ(state.shown, c.shown) << c.name;
        EXPECT_EQ(state.menuEnabled, c.menuEnabled) << c.name;
    }
}

// With the keyboard pad closed, nothing covers the Greek pad, so the Greek pad becomes seen.
TEST(PadVisibility, ClosingTheKeyboardPadUncoversTheGreekPad)
{
    const CharPadsState state = afterPadCommand(initialCharPadsState(), CloseButton, Keyboard);
    EXPECT_FALSE(isPadSeen(state, Keyboard));
    EXPECT_TRUE(isPadSeen(state, Greek));
}

} // namespace
} // namespace qarmel
