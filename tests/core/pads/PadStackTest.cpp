// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/PadStack.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

using enum Pad;

// In every row the clicked pad ends up last. The other five pads follow an order fixed for each
// clicked pad, rather than one shared rotation.
TEST(PadStack, OpeningAPadGivesTheTablesOrder)
{
    const struct {
        Pad clicked;
        PadOrder order;
    } table[] = {
        {Prgm, {Misc, Dialog, Mode, ToolBar, Custom, Prgm}},    {Dialog, {Misc, Prgm, Mode, ToolBar, Custom, Dialog}},
        {Misc, {Custom, Dialog, Prgm, Mode, ToolBar, Misc}},    {Mode, {Misc, Dialog, Prgm, ToolBar, Custom, Mode}},
        {ToolBar, {Misc, Dialog, Prgm, Mode, Custom, ToolBar}}, {Custom, {Misc, Dialog, Prgm, Mode, ToolBar, Custom}},
    };
    for (const auto &row : table)
        EXPECT_EQ(padOrderAfterOpening(row.clicked), row.order) << static_cast<int>(row.clicked);
}

TEST(PadStack, StartsWithTheMiscPadOpen)
{
    // Misc is last, and so open, at startup. The others are ordered differently from
    // padOrderAfterOpening(Misc), which puts Custom first.
    EXPECT_EQ(startupPadOrder(), (PadOrder{Dialog, Prgm, Mode, ToolBar, Custom, Misc}));
}

TEST(PadStack, SlotsAreTwentySixApart)
{
    // Comparing each neighbouring pair of kSlotTops checks that the slots are evenly stacked, with
    // 26 between tops.
    for (int slot = 1; slot < kPadCount; ++slot)
        EXPECT_EQ(kSlotTops[slot] - kSlotTops[slot - 1], 26);
}

} // namespace
} // namespace qarmel
