// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/TreeDrop.h"

#include "core/common/Failure.h"
#include "tests/core/builders/TreeOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

// One(a(deep),b,c), Two(x), Three
MenuTree sample()
{
    // Titles are added first so that items can be addressed by the title's path; "deep" goes under
    // the first item of One through the path {0, 0}.
    MenuTree tree;
    for (const char *title : {"One", "Two", "Three"})
        tree.addTitle(title);
    for (const char *item : {"a", "b", "c"})
        tree.addItem(NodePath{0}, item);
    tree.addItem(NodePath{0, 0}, "deep");
    tree.addItem(NodePath{1}, "x");
    return tree;
}

// Each case drops one node and checks the path where it ended up together with the whole outline.
// For example, in "item above an earlier item", c at {0, 2} goes above a at {0, 0}, ends at {0, 0}
// and gives One(c,a(deep),b). A title dropped on no node goes last, so Two moves from {1} to {2}.
// An item dropped on a title becomes that title's last child. A drop on a node below an item lands
// after that item: x ends at {0, 1} and leaves Two empty.
TEST(TreeDrop, MovesTitlesAndItemsToTheDroppedPlace)
{
    const struct {
        const char *name;
        NodePath dragged;
        std::optional<NodePath> target;
        DropSpot spot;
        NodePath moved;
        const char *outline;
    } cases[] = {
        {"title above the first", {2}, NodePath{0}, DropSpot::Above, {0}, "Three,One(a(deep),b,c),Two(x)"},
        {"title on a later title", {0}, NodePath{1}, DropSpot::On, {1}, "Two(x),One(a(deep),b,c),Three"},
        {"title below the last", {0}, NodePath{2}, DropSpot::Below, {2}, "Two(x),Three,One(a(deep),b,c)"},
        {"title on no node", {1}, std::nullopt, DropSpot::On, {2}, "One(a(deep),b,c),Three,Two(x)"},
        {"title above an item goes after its title",
         {2},
         NodePath{0, 1},
         DropSpot::Above,
         {1},
         "One(a(deep),b,c),Three,Two(x)"},
        {"title on itself", {1}, NodePath{1}, DropSpot::Above, {1}, "One(a(deep),b,c),Two(x),Three"},
        {"item above an earlier item",
         {0, 2},
         NodePath{0, 0},
         DropSpot::Above,
         {0, 0},
         "One(c,a(deep),b),Two(x),Three"},
        {"item below a later item", {0, 0}, NodePath{0, 1}, DropSpot::Below, {0, 1}, "One(b,a(deep),c),Two(x),Three"},
        {"item on an item of another title",
         {0, 1},
         NodePath{1, 0},
         DropSpot::On,
         {1, 1},
         "One(a(deep),c),Two(x,b),Three"},
        {"item on a title", {0, 0}, NodePath{2}, DropSpot::On, {2, 0}, "One(b,c),Two(x),Three(a(deep))"},
        {"item on its own title", {0, 0}, NodePath{0}, DropSpot::On, {0, 2}, "One(b,c,a(deep)),Two(x),Three"},
        {"item below a title", {0, 2}, NodePath{1}, DropSpot::Below, {1, 0}, "One(a(deep),b),Two(c,x),Three"},
        {"item above a title", {1, 0}, NodePath{2}, DropSpot::Above, {1, 0}, "One(a(deep),b,c),Two(x),Three"},
        {"item above the next title", {0, 0}, NodePath{1}, DropSpot::Above, {0, 2}, "One(b,c,a(deep)),Two(x),Three"},
        {"item on a node below an item",
         {1, 0},
         NodePath{0, 0, 0},
         DropSpot::Above,
         {0, 1},
         "One(a(deep),x,b,c),Two,Three"},
        {"item on itself", {0, 1}, NodePath{0, 1}, DropSpot::Below, {0, 1}, "One(a(deep),b,c),Two(x),Three"},
    };
    // Each case gets a fresh sample tree, so earlier moves never affect later cases.
    for (const auto &c : cases) {
        MenuTree tree = sample();
        EXPECT_EQ(dropNode(tree, c.dragged, c.target, c.spot), c.moved) << c.name;
        EXPECT_EQ(outline(tree.titles()), c.outline) << c.name;
    }
}

// The title keys are reordered along with the titles; the expected keys are each title followed by
// "s".
TEST(TreeDrop, TitleListFollowsTheMovedTitles)
{
    MenuTree tree = sample();
    dropNode(tree, {2}, NodePath{0}, DropSpot::Above);
    EXPECT_EQ(tree.titleKeys(), (std::vector<std::string>{"Threes", "Ones", "Twos"}));
}

// Refused drops return nullopt and keep the outline. An item needs a target. An item cannot go
// above the first title, because no title would hold it. A node below an item cannot be dragged.
TEST(TreeDrop, RefusedDropsLeaveTheTreeAlone)
{
    const struct {
        const char *name;
        NodePath dragged;
        std::optional<NodePath> target;
        DropSpot spot;
    } cases[] = {
        {"item on no node", {0, 1}, std::nullopt, DropSpot::On},
        {"item above the first title", {1, 0}, NodePath{0}, DropSpot::Above},
        {"node below an item", {0, 0, 0}, NodePath{1}, DropSpot::On},
    };
    for (const auto &c : cases) {
        MenuTree tree = sample();
        EXPECT_EQ(dropNode(tree, c.dragged, c.target, c.spot), std::nullopt) << c.name;
        EXPECT_EQ(outline(tree.titles()), "One(a(deep),b,c),Two(x),Three") << c.name;
    }
}

// Paths that name no node throw Failure instead of returning nullopt: title 5, the fifth item of
// Two, and the empty path. All three calls share one tree, so the final outline shows that none of
// them changed it.
TEST(TreeDrop, NodesThatAreNotThereFail)
{
    MenuTree tree = sample();
    EXPECT_THROW(dropNode(tree, {5}, NodePath{0}, DropSpot::On), Failure);
    EXPECT_THROW(dropNode(tree, {0, 1}, NodePath{1, 4}, DropSpot::On), Failure);
    EXPECT_THROW(dropNode(tree, {}, NodePath{0}, DropSpot::On), Failure);
    EXPECT_EQ(outline(tree.titles()), "One(a(deep),b,c),Two(x),Three");
}

} // namespace
} // namespace qarmel
