// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/MenuTree.h"

#include "core/common/Failure.h"
#include "tests/core/builders/TreeOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

using Keys = std::vector<std::string>;

// Adds each text as a title in order, so text i sits at path {i}.
MenuTree treeWithTitles(const std::vector<std::string> &texts)
{
    MenuTree tree;
    for (const auto &text : texts)
        tree.addTitle(text);
    return tree;
}

// The key is the text plus s, whitespace texts included, and the returned path names the new
// title.
TEST(MenuTree, AddTitleKeysTheTitleByItsTextAndAnS)
{
    MenuTree tree;
    EXPECT_EQ(tree.addTitle("Graph"), NodePath{0});
    EXPECT_EQ(tree.node({0}).text, "Graph");
    EXPECT_EQ(tree.titleKeys(), Keys{"Graphs"});
    EXPECT_EQ(tree.titleCount(), 1u);

    EXPECT_EQ(tree.addTitle("  "), NodePath{1});
    EXPECT_EQ(tree.titleKeys(), (Keys{"Graphs", "  s"}));
}

// An empty text means the answer was empty: nullopt comes back and nothing changes, even with no
// selection, where a non-empty text would raise Failure.
TEST(MenuTree, EmptyAnswersAddNothing)
{
    MenuTree tree = treeWithTitles({"Graph"});
    EXPECT_EQ(tree.addTitle(""), std::nullopt);
    EXPECT_EQ(tree.addItem(NodePath{0}, ""), std::nullopt);
    EXPECT_EQ(tree.addItem(std::nullopt, ""), std::nullopt);
    EXPECT_EQ(tree.titleCount(), 1u);
    EXPECT_TRUE(tree.node({0}).children.empty());
}

// Duplicates are checked against keys, which keep the text given when the title was added. After
// Graph is renamed to Zoom, Graph is still refused, while Zoom is free because no key Zooms exists
// yet.
TEST(MenuTree, DuplicateKeyIsRefusedEvenAfterTheTitleWasRenamed)
{
    MenuTree tree = treeWithTitles({"Graph"});
    EXPECT_THROW(tree.addTitle("Graph"), Failure);
    EXPECT_EQ(tree.titleCount(), 1u);

    tree.rename({0}, "Zoom");
    EXPECT_EQ(tree.titleKeys(), Keys{"Graphs"});
    EXPECT_THROW(tree.addTitle("Graph"), Failure);
    EXPECT_EQ(tree.addTitle("Zoom"), NodePath{1});
    EXPECT_EQ(tree.titleKeys(), (Keys{"Graphs", "Zooms"}));
}

// Titles T0 to T100 fill all 101 places, and the next one is refused with the list left as it was.
// Deleting a title makes room again, and the new title is appended at path {100}.
TEST(MenuTree, HoldsAtMost101Titles)
{
    MenuTree tree;
    for (int i = 0; i < 101; ++i)
        tree.addTitle("T" + std::to_string(i));
    EXPECT_THROW(tree.addTitle("one too many"), Failure);
    ASSERT_EQ(tree.titleCount(), 101u);
    EXPECT_EQ(tree.titleKeys().front(), "T0s");
    EXPECT_EQ(tree.titleKeys().back(), "T100s");

    tree.deleteNode(NodePath{0});
    EXPECT_EQ(tree.addTitle("room again"), NodePath{100});
}

// startAddItem refuses exactly when the selection's full path holds one backslash. Graph has none,
// Graph\Zoom has one, the title a\b has one by its own text, and a\b\c and Graph\Zoom\deep have
// two each. A refusal comes back as a warning, while no selection at all raises Failure.
TEST(MenuTree, ItemsGoUnderTitlesOnlyByTheSeparatorCountOfTheFullPath)
{
    MenuTree tree = treeWithTitles({"Graph", "a\\b", "a\\b\\c"});
    tree.addItem(NodePath{0}, "Zoom");
    tree.addItem(NodePath{0, 0}, "deep");
    const struct {
        const char *name;
        NodePath selected;
        bool refused;
    } cases[] = {
        {"title", {0}, false},
        {"item", {0, 0}, true},
        {"title with one separator in its text", {1}, true},
        {"title with two separators in its text", {2}, false},
        {"node below an item", {0, 0, 0}, false},
    };
    for (const auto &c : cases) {
        const auto warning = tree.startAddItem(c.selected);
        EXPECT_EQ(warning.has_value(), c.refused) << c.name;
        if (warning) {
            EXPECT_EQ(warning->title, "Cannot Add Subtitle");
            EXPECT_EQ(warning->message, "Cannot add subtitle under subtitle, you can only use single branch only.");
        }
    }
    EXPECT_THROW(tree.startAddItem(std::nullopt), Failure);
    EXPECT_THROW(MenuTree().startAddItem(std::nullopt), Failure);
}

// Items append after their siblings and carry an empty key; an item can itself hold items, and
// fullPath joins the texts with backslashes.
TEST(MenuTree, AddItemAppendsUnderTheNodeSelectedWhenTheAnswerComes)
{
    MenuTree tree = treeWithTitles({"File"});
    EXPECT_EQ(tree.addItem(NodePath{0}, "Open"), (NodePath{0, 0}));
    EXPECT_EQ(tree.addItem(NodePath{0}, "Save"), (NodePath{0, 1}));
    EXPECT_EQ(tree.node({0, 1}).text, "Save");
    EXPECT_TRUE(tree.node({0, 1}).key.empty());

    EXPECT_EQ(tree.addItem(NodePath{0, 0}, "deep"), (NodePath{0, 0, 0}));
    EXPECT_EQ(tree.fullPath({0, 0, 0}), "File\\Open\\deep");

    // A missing selection, or one past the titles, raises Failure and adds nothing.
    EXPECT_THROW(tree.addItem(std::nullopt, "x"), Failure);
    EXPECT_THROW(tree.addItem(NodePath{5}, "x"), Failure);
    EXPECT_EQ(tree.node({0}).children.size(), 2u);
}

// Deleting takes the node and everything below it. Deleting a title drops its key too, and the
// later titles shift down so the paths stay contiguous. Outlines list texts, with children in
// parentheses.
TEST(MenuTree, DeleteRemovesTheNodeWithAllBelowAndClosesTheTitleList)
{
    const struct {
        const char *name;
        NodePath deleted;
        Keys keys;
        const char *outline;
    } cases[] = {
        {"middle title", {1}, {"Graphs", "Draws"}, "Graph(Fn(deep)),Draw"},
        {"last title", {2}, {"Graphs", "Zooms"}, "Graph(Fn(deep)),Zoom"},
        {"title with its items", {0}, {"Zooms", "Draws"}, "Zoom,Draw"},
        {"item", {0, 0}, {"Graphs", "Zooms", "Draws"}, "Graph,Zoom,Draw"},
        {"node below an item", {0, 0, 0}, {"Graphs", "Zooms", "Draws"}, "Graph(Fn),Zoom,Draw"},
    };
    for (const auto &c : cases) {
        MenuTree tree = treeWithTitles({"Graph", "Zoom", "Draw"});
        tree.addItem(NodePath{0}, "Fn");
        tree.addItem(NodePath{0, 0}, "deep");
        tree.deleteNode(c.deleted);
        EXPECT_EQ(tree.titleKeys(), c.keys) << c.name;
        EXPECT_EQ(tree.titleCount(), c.keys.size()) << c.name;
        EXPECT_EQ(outline(tree.titles()), c.outline) << c.name;
    }
}

// No selection, an empty path or a path to no node raises Failure and leaves the tree intact.
TEST(MenuTree, DeleteWithoutAnExistingSelectionFails)
{
    MenuTree empty;
    EXPECT_THROW(empty.deleteNode(std::nullopt), Failure);
    EXPECT_THROW(empty.deleteNode(NodePath{0}), Failure);
    MenuTree tree = treeWithTitles({"Graph"});
    EXPECT_THROW(tree.deleteNode(NodePath{0, 0}), Failure);
    EXPECT_THROW(tree.deleteNode(NodePath{}), Failure);
    EXPECT_EQ(tree.titleCount(), 1u);
}

// Renaming changes only the text: fullPath follows it, but the key stays Graphs. An empty text or
// a missing node raises Failure without changing anything.
TEST(MenuTree, RenameKeepsTheKeyAndRefusesAnEmptyText)
{
    MenuTree tree = treeWithTitles({"Graph"});
    tree.addItem(NodePath{0}, "Fn");
    tree.rename({0}, "Plot");
    tree.rename({0, 0}, "Line");
    EXPECT_EQ(tree.fullPath({0, 0}), "Plot\\Line");
    EXPECT_EQ(tree.node({0}).key, "Graphs");
    EXPECT_THROW(tree.rename({0}, ""), Failure);
    EXPECT_THROW(tree.rename({1}, "x"), Failure);
    EXPECT_EQ(tree.node({0}).text, "Plot");
}

// moveTitle removes the title at from, inserts it at to and returns {to}. For 0 to 2, taking Graph
// out leaves Zoom,Draw, and Graph lands after Draw. Keys and items travel with their title, and
// equal indexes change nothing.
TEST(MenuTree, MoveTitleReordersTheTitleList)
{
    const struct {
        std::size_t from;
        std::size_t to;
        Keys keys;
    } cases[] = {
        {0, 2, {"Zooms", "Draws", "Graphs"}},
        {2, 0, {"Draws", "Graphs", "Zooms"}},
        {1, 1, {"Graphs", "Zooms", "Draws"}},
    };
    for (const auto &c : cases) {
        MenuTree tree = treeWithTitles({"Graph", "Zoom", "Draw"});
        tree.addItem(NodePath{0}, "Fn");
        EXPECT_EQ(tree.moveTitle(c.from, c.to), NodePath{c.to});
        EXPECT_EQ(tree.titleKeys(), c.keys) << c.from << "->" << c.to;
        EXPECT_EQ(tree.titleCount(), 3u);
    }
    MenuTree tree = treeWithTitles({"Graph", "Zoom"});
    tree.addItem(NodePath{0}, "Fn");
    tree.moveTitle(0, 1);
    EXPECT_EQ(outline(tree.titles()), "Zoom,Graph(Fn)");
    // Both indexes must name an existing title; 2 is past the end of two titles.
    EXPECT_THROW(tree.moveTitle(2, 0), Failure);
    EXPECT_THROW(tree.moveTitle(0, 2), Failure);
}

// toIndex counts positions in the destination after the item is taken out: moving a out of
// One(a,b,c) leaves b,c, and index 2 puts a after c. Index 3 is accepted in One only because x
// comes from another title. The item keeps its children and no key changes.
TEST(MenuTree, MoveItemTakesItsChildrenAlongWithinOrAcrossTitles)
{
    const struct {
        const char *name;
        NodePath item;
        std::size_t toTitle;
        std::size_t toIndex;
        const char *outline;
    } cases[] = {
        {"to the end of its title", {0, 0}, 0, 2, "One(b,c,a(deep)),Two(x)"},
        {"to the front of its title", {0, 2}, 0, 0, "One(c(deep),a,b),Two(x)"},
        {"to the front of another title", {0, 1}, 1, 0, "One(a,c),Two(b(deep),x)"},
        {"to the end of another title", {0, 1}, 1, 1, "One(a,c),Two(x,b(deep))"},
        {"out of a title left empty", {1, 0}, 0, 3, "One(a,b,c,x(deep)),Two"},
    };
    for (const auto &c : cases) {
        MenuTree tree = treeWithTitles({"One", "Two"});
        for (const char *item : {"a", "b", "c"})
            tree.addItem(NodePath{0}, item);
        tree.addItem(NodePath{1}, "x");
        tree.addItem(c.item, "deep");
        EXPECT_EQ(tree.moveItem(c.item, c.toTitle, c.toIndex), (NodePath{c.toTitle, c.toIndex})) << c.name;
        EXPECT_EQ(outline(tree.titles()), c.outline) << c.name;
        EXPECT_EQ(tree.titleKeys(), (Keys{"Ones", "Twos"})) << c.name;
    }
}

// Only nodes directly under a title move. A title and a node below an item are refused, as are a
// missing item, a missing title and an index past the end. In One that index is counted after a is
// removed, which leaves room only at 0.
TEST(MenuTree, OnlyItemsMoveAndOnlyWithinReach)
{
    MenuTree tree = treeWithTitles({"One", "Two"});
    tree.addItem(NodePath{0}, "a");
    tree.addItem(NodePath{0, 0}, "deep");
    EXPECT_THROW(tree.moveItem({0}, 1, 0), Failure);
    EXPECT_THROW(tree.moveItem({0, 0, 0}, 1, 0), Failure);
    EXPECT_THROW(tree.moveItem({0, 1}, 1, 0), Failure);
    EXPECT_THROW(tree.moveItem({0, 0}, 2, 0), Failure);
    EXPECT_THROW(tree.moveItem({0, 0}, 1, 1), Failure);
    EXPECT_THROW(tree.moveItem({0, 0}, 0, 1), Failure);
    // After every refusal the tree is unchanged.
    EXPECT_EQ(tree.fullPath({0, 0, 0}), "One\\a\\deep");
}

} // namespace
} // namespace qarmel
