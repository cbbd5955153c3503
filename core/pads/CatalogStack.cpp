// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/CatalogStack.h"

#include <algorithm>
#include <span>

namespace qarmel {
namespace {

using enum CatalogPanel;

// left is the x offset shared by all of a stack's cards. tops[i] is the top edge of the card at
// place i, counted from the front.
struct StackShape {
    int left;
    // The panel clicked goes to the front and the others follow it in this cyclic order.
    std::span<const CatalogPanel> cycle;
    // Front to back.
    std::span<const int> tops;
    std::span<const CatalogPanel> startupFrontToBack;
};

// After a click on Matrix, the left stack reads Matrix at 54, Number at 30 and List at 6. The
// front card sits lowest, so the title bands behind it show above.
constexpr CatalogPanel kLeftCycle[] = {List, Matrix, Number};
constexpr int kLeftTops[] = {54, 30, 6};
constexpr CatalogPanel kLeftStartup[] = {Number, Matrix, List};

constexpr CatalogPanel kRightCycle[] = {Algebra, Calculus};
constexpr int kRightTops[] = {30, 6};
constexpr CatalogPanel kRightStartup[] = {Algebra, Calculus};

// The right stack starts at 111; with a panel width of 101 it ends at 212, inside the 220-wide
// area.
constexpr StackShape kLeftStack{6, kLeftCycle, kLeftTops, kLeftStartup};
constexpr StackShape kRightStack{111, kRightCycle, kRightTops, kRightStartup};

const StackShape &shapeOf(CatalogStack stack)
{
    return stack == CatalogStack::Left ? kLeftStack : kRightStack;
}

// tops is indexed by place, so frontToBack must not be longer than shape.tops.
CatalogCardPlaces withTops(const StackShape &shape, std::span<const CatalogPanel> frontToBack)
{
    CatalogCardPlaces cards;
    for (std::size_t i = 0; i < frontToBack.size(); ++i)
        cards.push_back({frontToBack[i], shape.tops[i]});
    return cards;
}

} // namespace

// Any panel outside the left cycle is taken to be in the right stack.
CatalogStack stackOf(CatalogPanel panel)
{
    const bool inLeftCycle = std::ranges::find(kLeftCycle, panel) != std::ranges::end(kLeftCycle);
    return inLeftCycle ? CatalogStack::Left : CatalogStack::Right;
}

int catalogStackLeft(CatalogStack stack)
{
    return shapeOf(stack).left;
}

CatalogCardPlaces startupCatalogStack(CatalogStack stack)
{
    const StackShape &shape = shapeOf(stack);
    return withTops(shape, shape.startupFrontToBack);
}

CatalogCardPlaces catalogStackAfterClick(CatalogPanel clicked)
{
    const StackShape &shape = shapeOf(stackOf(clicked));
    std::vector<CatalogPanel> frontToBack(shape.cycle.begin(), shape.cycle.end());
    // rotate moves the clicked panel to the front and keeps the cyclic order of the rest.
    std::rotate(frontToBack.begin(), std::ranges::find(frontToBack, clicked), frontToBack.end());
    return withTops(shape, frontToBack);
}

} // namespace qarmel
