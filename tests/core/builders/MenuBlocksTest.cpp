// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/CustomBlock.h"
#include "core/builders/ToolbarBlock.h"
#include "tests/support/MenuTrees.h"
#include "tests/support/ProgramTexts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace qarmel {
namespace {

using menuTrees::fileAndEdit;
using programTexts::lines;

// fileAndEdit gives File with Open and Save, and Edit with no items. Items are labelled
// T<title>I<item>, counting from 1, and jump to the end label. A title without items is itself a
// label T<title> that falls through to the end label.
TEST(ToolbarBlock, FileAndEditOnTheFirstPress)
{
    const ToolbarBlock result = toolbarBlock(fileAndEdit(), 0);
    EXPECT_EQ(
        result.block + result.labels,
        lines({"Toolbar", R"(Title "File")", R"(Item "Open", T1I1)", R"(Item "Save", T1I2)", R"(Title "Edit", T2)",
               "EndTBar", "lbl T1I1", "Goto EndBar1", "lbl T1I2", "Goto EndBar1", "lbl T2", "lbl EndBar1"}));
    // labels is the tail of the whole text, starting right after EndTBar.
    EXPECT_EQ(result.labels, lines({"lbl T1I1", "Goto EndBar1", "lbl T1I2", "Goto EndBar1", "lbl T2", "lbl EndBar1"}));
    EXPECT_EQ(result.toolbarNumber, 1);
}

// The count of earlier toolbars numbers the end label, so two toolbars in one program get
// different EndBar labels; the block text does not change with it.
TEST(ToolbarBlock, EveryPressNumbersItsEndLabelOnward)
{
    const struct {
        int before;
        const char *jump;
        const char *end;
    } cases[] = {
        {1, "Goto EndBar2", "lbl EndBar2"},
        {9, "Goto EndBar10", "lbl EndBar10"},
    };
    for (const auto &c : cases) {
        const ToolbarBlock result = toolbarBlock(fileAndEdit(), c.before);
        EXPECT_EQ(result.toolbarNumber, c.before + 1);
        EXPECT_EQ(result.labels, lines({"lbl T1I1", c.jump, "lbl T1I2", c.jump, "lbl T2", c.end}));
        EXPECT_EQ(result.block, toolbarBlock(fileAndEdit(), 0).block);
    }
}

TEST(MenuBlocks, EmptyTreesGiveTheShortestBlocks)
{
    // An empty tree still writes the opening and closing lines and, for the toolbar, the end
    // label.
    const ToolbarBlock toolbar = toolbarBlock(MenuTree(), 0);
    EXPECT_EQ(toolbar.block, "Toolbar\r\nEndTBar\r\n");
    EXPECT_EQ(toolbar.labels, "lbl EndBar1\r\n");
    EXPECT_EQ(customBlock(MenuTree()), "Custom\r\nEndCustm\r\nCustmOn\r\n");
}

TEST(CustomBlock, FileAndEdit)
{
    // The custom block carries no labels and ends with EndCustm, then CustmOn.
    EXPECT_EQ(customBlock(fileAndEdit()), lines({"Custom", R"(Title "File")", R"(Item "Open")", R"(Item "Save")",
                                                 R"(Title "Edit")", "EndCustm", "CustmOn"}));
}

TEST(MenuBlocks, FollowTheTreeAsItStandsNowWithTextsUnescaped)
{
    // After the edits the tree is Edit(Cut), then the renamed File holding Save before Open(deep).
    // The node deep sits below an item and appears in neither block, and the inner quotes are
    // written unescaped.
    MenuTree tree = fileAndEdit();
    tree.addItem(NodePath{0, 0}, "deep");
    tree.addItem(NodePath{1}, "Cut");
    tree.moveTitle(1, 0);
    tree.rename({1}, "Say \"hi\"");
    tree.moveItem({1, 1}, 1, 0);

    const ToolbarBlock toolbar = toolbarBlock(tree, 0);
    EXPECT_EQ(toolbar.block, lines({"Toolbar", R"(Title "Edit")", R"(Item "Cut", T1I1)", R"(Title "Say "hi"")",
                                    R"(Item "Save", T2I1)", R"(Item "Open", T2I2)", "EndTBar"}));
    EXPECT_EQ(toolbar.labels, lines({"lbl T1I1", "Goto EndBar1", "lbl T2I1", "Goto EndBar1", "lbl T2I2", "Goto EndBar1",
                                     "lbl EndBar1"}));
    EXPECT_EQ(customBlock(tree), lines({"Custom", R"(Title "Edit")", R"(Item "Cut")", R"(Title "Say "hi"")",
                                        R"(Item "Save")", R"(Item "Open")", "EndCustm", "CustmOn"}));
}

TEST(MenuBlocks, CalculatorCodesPassThroughAsBytes)
{
    MenuTree tree;
    // Control bytes and bytes above 0x7F are copied unchanged into both blocks.
    tree.addTitle("\x16\xA9\x80");
    EXPECT_EQ(customBlock(tree), "Custom\r\nTitle \"\x16\xA9\x80\"\r\nEndCustm\r\nCustmOn\r\n");
    EXPECT_EQ(toolbarBlock(tree, 0).block, "Toolbar\r\nTitle \"\x16\xA9\x80\", T1\r\nEndTBar\r\n");
}

} // namespace
} // namespace qarmel
