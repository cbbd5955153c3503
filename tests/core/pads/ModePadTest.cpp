// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/ModePad.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qarmel {
namespace {

// Each of the 23 rows expects one setmode call, whose first argument names the setting group and
// whose second names the choice. The captions Polar and Rectangular each appear twice, under
// different groups.
TEST(ModePad, EverySettingsCall)
{
    const struct {
        const char *caption;
        const char *text;
    } rows[] = {
        {"Function", R"(setmode("Graph","FUNCTION"))"},
        {"Parametric", R"(setmode("Graph","PARAMETRIC"))"},
        {"Polar", R"(setmode("Graph","POLAR"))"},
        {"Sequence", R"(setmode("Graph","SEQUENCE"))"},
        {"3D", R"(setmode("Graph","3D"))"},
        {"Diff. Equations", R"(setmode("Graph","DIFF EQUATIONS"))"},
        {"Radian", R"(setmode("Angle","RADIAN"))"},
        {"Degree", R"(setmode("Angle","DEGREE"))"},
        {"Normal", R"(setmode("Exponential Format","NORMAL"))"},
        {"Scientific", R"(setmode("Exponential Format","SCIENTIFIC"))"},
        {"Engineering", R"(setmode("Exponential Format","ENGINEERING"))"},
        {"Real", R"(setmode("Complex Format","REAL"))"},
        {"Rectangular", R"(setmode("Complex Format","RECTANGULAR"))"},
        {"Polar", R"(setmode("Complex Format","POLAR"))"},
        {"Rectangular", R"(setmode("Vector Format","RECTANGULAR"))"},
        {"Cylinderical", R"(setmode("Vector Format","CYLINDERICAL"))"},
        {"Spherical", R"(setmode("Vector Format","SPHERICAL"))"},
        {"ON", R"(setmode("Pretty Print","ON"))"},
        {"OFF", R"(setmode("Pretty Print","OFF"))"},
        {"Split Application", R"(setmode("Split 1 App",""))"},
        {"Auto", R"(setmode("Exact/Approx","AUTO"))"},
        {"Exact", R"(setmode("Exact/Approx","EXACT"))"},
        {"Approximate", R"(setmode("Exact/Approx","APPROXIMATE"))"},
    };
    const CommandPad &pad = modePad();
    EXPECT_EQ(pad.title, "Mode");
    ASSERT_EQ(pad.commands.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(pad.commands[i].caption, rows[i].caption) << i;
        EXPECT_EQ(pad.commands[i].text, rows[i].text) << i;
        // With no offset, the caret lands after the closing parenthesis.
        EXPECT_FALSE(pad.commands[i].caretOffset) << i << ": the caret stays after the call";
        EXPECT_EQ(pad.commands[i].tooltip, "") << i;
    }
    // The length 27 is "setmode(" (8) plus "\"Graph\"" (7), the comma (1), "\"FUNCTION\"" (10) and
    // ")" (1).
    EXPECT_EQ(pad.commands[0].text.size(), 27u);
}

// Each row names a layout column, a heading and the index of the command that must be the very
// next cell. Graph starts at 0, Angle at 6 and Exponential at 8, matching the group boundaries in
// the rows above.
TEST(ModePad, GroupHeadingsStandAboveTheirCaptions)
{
    const struct {
        int column;
        const char *heading;
        int firstCommand;
    } groups[] = {
        {0, "Graph", 0},   {0, "Angle", 6},         {0, "Exponential", 8},   {1, "Complex", 11},
        {1, "Vector", 14}, {1, "Pretty Print", 17}, {2, "Exact/Approx", 20},
    };
    const auto layout = modePad().layout;
    for (const auto &g : groups) {
        // ranges::find uses the &PadCell::heading projection, so it compares each cell's heading
        // with the text and returns the first cell that carries it.
        const auto heading = std::ranges::find(layout, std::string_view(g.heading), &PadCell::heading);
        ASSERT_NE(heading, layout.end()) << g.heading;
        EXPECT_EQ(heading->column, g.column) << g.heading;
        // heading[1] is read only after this check shows that a cell follows the heading.
        ASSERT_NE(heading + 1, layout.end()) << g.heading;
        EXPECT_EQ(heading[1].kind, PadCellKind::Command) << g.heading;
        EXPECT_EQ(heading[1].command, g.firstCommand) << g.heading;
    }
    // Split Application stands alone, last in the second column.
    const auto split = std::ranges::find(layout, 19, &PadCell::command);
    // Command 18 is the OFF row, so the cell before Split Application is Pretty Print's last
    // command, not a heading.
    EXPECT_EQ(split[-1].command, 18);
    EXPECT_EQ(split->column, 1);
}

} // namespace
} // namespace qarmel
