// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/MiscPad.h"
#include "core/pads/ModePad.h"
#include "core/pads/ProgrammingPad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace qarmel {
namespace {

// Command indices of a column's Command cells in layout order. Headings and gaps are skipped.
std::vector<int> commandsOfColumn(const CommandPad &pad, int column)
{
    std::vector<int> commands;
    for (const PadCell &cell : pad.layout)
        if (cell.column == column && cell.kind == PadCellKind::Command)
            commands.push_back(cell.command);
    return commands;
}

// Inclusive at both ends, so range(0, 8) holds nine indices.
std::vector<int> range(int first, int last)
{
    std::vector<int> r;
    for (int i = first; i <= last; ++i)
        r.push_back(i);
    return r;
}

// Each pad's columns must hold consecutive command indices, every command appearing exactly once
// in its column.
TEST(PadLayout, EveryCommandHasOneCaptionInItsColumn)
{
    const struct {
        const char *pad;
        const CommandPad &layoutOf;
        std::vector<std::vector<int>> columns;
    } cases[] = {
        {"Programming", programmingPad(), {range(0, 8), range(9, 17), range(18, 29)}},
        {"Mode", modePad(), {range(0, 10), range(11, 19), range(20, 22)}},
        {"Misc", miscPad(), {range(0, 10), range(11, 19)}},
    };
    for (const auto &c : cases) {
        for (std::size_t column = 0; column < c.columns.size(); ++column)
            EXPECT_EQ(commandsOfColumn(c.layoutOf, static_cast<int>(column)), c.columns[column])
                << c.pad << " column " << column;
        // A cell in a column past the listed ones would otherwise go unchecked.
        const auto beyond = std::ranges::count_if(
            c.layoutOf.layout, [&](const PadCell &cell) { return cell.column >= static_cast<int>(c.columns.size()); });
        EXPECT_EQ(beyond, 0) << c.pad;
    }
}

// The cell right before the caption of a command.
const PadCell &cellAbove(const CommandPad &pad, int command)
{
    const auto cell = std::ranges::find_if(
        pad.layout, [&](const PadCell &c) { return c.kind == PadCellKind::Command && c.command == command; });
    // The element just before the first Command cell for that index.
    return cell[-1];
}

// Programming command 25 sits under the "Link" heading, and Misc commands 4 and 13 follow a gap.
TEST(PadLayout, HeadingsGapsAndTallCaptions)
{
    const PadCell &link = cellAbove(programmingPad(), 25);
    EXPECT_EQ(link.kind, PadCellKind::Heading);
    EXPECT_EQ(link.heading, "Link");
    EXPECT_EQ(cellAbove(miscPad(), 4).kind, PadCellKind::Gap);
    EXPECT_EQ(cellAbove(miscPad(), 13).kind, PadCellKind::Gap);
    // Only Programming command 6's caption spans two rows. Every other cell, headings and gaps
    // included, spans one.
    for (const PadCell &cell : programmingPad().layout)
        EXPECT_EQ(cell.rows, cell.command == 6 && cell.kind == PadCellKind::Command ? 2 : 1);
}

} // namespace
} // namespace qarmel
