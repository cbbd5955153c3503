// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/MiscPad.h"

#include "core/pads/PopUpBuilder.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// Each row gives, in pad order, the caption, inserted text and tooltip that miscPad must hold. The
// strings are compared exactly as written, including their spelling and trailing \r\n. A row with
// an empty text inserts nothing itself.
TEST(MiscPad, EveryCommandsTextAndTooltip)
{
    const struct {
        const char *caption;
        const char *text;
        const char *tooltip;
    } rows[] = {
        {"NewPlot", "Newplot 1, X, Y, , ,5",
         "NewPlot 1...9, Type, Xlist, Ylist, Frquency, Category, INC, Mark, Bucket"},
        {"NewData", "Newdata ", "Newdata FileName,List1,List2,List3,...List n"},
        {"NewMatrix", "NewMatrix(,)", ""},
        {"NewList", "NewList()", ""},
        {"NewFolder", "Newfold ", "Newfold Foldername"},
        {"NewPicture", "Newpic ", "Newpic Mat, PICVAR, Max Row, Max Cols"},
        {"NewProblem", "Newprob ", "Delete a~z variables and clear all graphs and plots"},
        {"ZoomOut", "Zoomout\r\n", ""},
        {"ZoomSto", "Zoomsto\r\n", ""},
        {"ZoomSqr", "Zoomsqr\r\n", ""},
        {"ZoomRcl", "Zoomrcl\r\n", ""},
        {"Recycle Folder",
         "Try\r\n"
         "  setFold(Recycle)\r\n"
         "Else\r\n"
         "  NewFold Recycle\r\n"
         "  setFold(Recycle)\r\n"
         "EndTry\r\n",
         "Write ths subrotine for a Recycle Folder where you can send your variables while the program "
         "is working"},
        {"PopUp", "", ""},
        {"ZoomBox", "ZoomBox\r\n", ""},
        {"ZoomData", "ZoomData\r\n", ""},
        {"ZoomFit", "ZoomFit\r\n", ""},
        {"ZoomIn", "ZoomIn\r\n", ""},
        {"ZoomDec", "ZoomDec\r\n", ""},
        {"ZoomStd", "ZoomStd\r\n", ""},
        {"ZoomTrig", "ZoomTrig\r\n", ""},
    };
    const CommandPad &pad = miscPad();
    EXPECT_EQ(pad.title, "Misc. Commands");
    // ASSERT stops the test on a size mismatch, so the index loop below never reads past either
    // array.
    ASSERT_EQ(pad.commands.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(pad.commands[i].caption, rows[i].caption) << i;
        EXPECT_EQ(pad.commands[i].text, rows[i].text) << i;
        EXPECT_EQ(pad.commands[i].tooltip, rows[i].tooltip) << i;
        // No Misc command sets a caret offset, so after insertion the caret stays at the end of
        // the inserted text.
        EXPECT_FALSE(pad.commands[i].caretOffset) << i;
        // Index 12 is the PopUp row, the only one that opens the pop-up builder instead of
        // inserting text.
        const PadAction action = i == 12 ? PadAction::BuildPopUp : PadAction::InsertText;
        EXPECT_EQ(pad.commands[i].action, action) << i;
    }
}

// popUpText quotes each comma-separated choice as it stands, so spaces and empty pieces stay. It
// then writes one if or elseif branch per item, numbered from 1. In "a," the two pieces are "a"
// and "", which gives x=1 and x=2 branches. A single item gives just the if and endif.
TEST(PopUpBuilder, OneQuotedItemAndOneBranchPerChoice)
{
    const struct {
        const char *name;
        const char *variable;
        const char *choices;
        const char *expected;
    } cases[] = {
        {"two items", "x", "red,green",
         "PopUp \"\",{\"red\",\"green\"},x\r\n\r\n"
         "if x=1 then\r\n\r\nelseif x=2 then\r\n\r\nendif\r\n\r\n"},
        {"spaces after commas are kept", "c", "a, b",
         "PopUp \"\",{\"a\",\" b\"},c\r\n\r\n"
         "if c=1 then\r\n\r\nelseif c=2 then\r\n\r\nendif\r\n\r\n"},
        {"a trailing comma adds an empty item and its branch", "v", "a,",
         "PopUp \"\",{\"a\",\"\"},v\r\n\r\n"
         "if v=1 then\r\n\r\nelseif v=2 then\r\n\r\nendif\r\n\r\n"},
        {"a single item", "ans", "only", "PopUp \"\",{\"only\"},ans\r\n\r\nif ans=1 then\r\n\r\nendif\r\n\r\n"},
        {"the variable is taken as typed", " v ", "a",
         "PopUp \"\",{\"a\"}, v \r\n\r\nif  v =1 then\r\n\r\nendif\r\n\r\n"},
    };
    // The variable is pasted unchanged both after the list and before "=", so " v " gives "if  v
    // =1".
    for (const auto &c : cases)
        EXPECT_EQ(popUpText(c.variable, c.choices), c.expected) << c.name;
}

// When either field is empty, popUpText returns an empty optional instead of any text.
TEST(PopUpBuilder, AnEmptyFieldGivesTheNoEntryMessageInstead)
{
    EXPECT_FALSE(popUpText("x", ""));
    EXPECT_FALSE(popUpText("", "a,b"));
    EXPECT_FALSE(popUpText("", ""));
}

} // namespace
} // namespace qarmel
