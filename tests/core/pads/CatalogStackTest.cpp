// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/CatalogStack.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

using enum CatalogPanel;

// The result depends only on the clicked panel. The clicked panel comes first, and the rest follow
// in a fixed cycle: List, Matrix, Number in the left stack, and Algebra, Calculus in the right.
TEST(CatalogStack, ClickBringsThePanelToTheFrontOfItsStack)
{
    const struct {
        CatalogPanel clicked;
        // Panels from front to back, each paired with its number. The three-card stack uses 54, 30
        // and 6, and the two-card stack uses 30 and 6.
        CatalogCardPlaces frontToBack;
    } cases[] = {
        {List, {{List, 54}, {Matrix, 30}, {Number, 6}}},   {Matrix, {{Matrix, 54}, {Number, 30}, {List, 6}}},
        {Number, {{Number, 54}, {List, 30}, {Matrix, 6}}}, {Algebra, {{Algebra, 30}, {Calculus, 6}}},
        {Calculus, {{Calculus, 30}, {Algebra, 6}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(catalogStackAfterClick(c.clicked), c.frontToBack) << static_cast<int>(c.clicked);
}

TEST(CatalogStack, Startup)
{
    // The startup left order, Number, Matrix, List, is not what any click produces.
    EXPECT_EQ(startupCatalogStack(CatalogStack::Left), (CatalogCardPlaces{{Number, 54}, {Matrix, 30}, {List, 6}}));
    EXPECT_EQ(startupCatalogStack(CatalogStack::Right), (CatalogCardPlaces{{Algebra, 30}, {Calculus, 6}}));
}

// Each panel's stack and that stack's left coordinate: 6 for Left and 111 for Right.
TEST(CatalogStack, PanelsStandInTwoColumns)
{
    const struct {
        CatalogPanel panel;
        CatalogStack stack;
        int left;
    } cases[] = {
        {List, CatalogStack::Left, 6},        {Matrix, CatalogStack::Left, 6},     {Number, CatalogStack::Left, 6},
        {Calculus, CatalogStack::Right, 111}, {Algebra, CatalogStack::Right, 111},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(stackOf(c.panel), c.stack) << static_cast<int>(c.panel);
        EXPECT_EQ(catalogStackLeft(stackOf(c.panel)), c.left) << static_cast<int>(c.panel);
    }
}

} // namespace
} // namespace qarmel
