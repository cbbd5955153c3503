// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/ProgrammingPad.h"

#include <gtest/gtest.h>

#include <optional>

namespace qarmel {
namespace {

// An empty caret offset means the caret stays at the end of the inserted text.
constexpr std::optional<int> kAfter = std::nullopt;

// Offsets count codes from the start of the inserted text. For "For \r\n\r\nEndFor", offset 4 sits
// just after "For ". For "Title \"\"", offset 7 sits between the quotes. For "Disp \"\",", offset
// 6 is also between its quotes.
TEST(ProgrammingPad, EveryCommandsTextAndCaret)
{
    const struct {
        const char *caption;
        const char *text;
        std::optional<int> caret;
    } rows[] = {
        {"For...EndFor", "For \r\n\r\nEndFor", 4},
        {"If", "if", kAfter},
        {"If...Then", "if  Then", 3},
        {"elseif...Then", "ElseIf  Then", 7},
        {"EndIf", "EndIf\r\n", kAfter},
        {"Try", "Try \r\n\r\nElse\r\n\r\nEndTry", 4},
        {"Toolbar / EndTBar", "Toolbar \r\n\r\nEndTBar", 10},
        {"Title", "Title \"\"", 7},
        {"Item", "Item \"\",", 6},
        {"When", "when()", 5},
        {"@: Remark", "\xA9", kAfter},
        {"Disp", "Disp \"\",", 6},
        {"Input", "Input \"\",", 7},
        {"InputStr", "InputStr \"\",", 10},
        {"Output", "output , ,", 7},
        {"getKey()", "getKey()\x16", 7},
        {"Define", "Define  = ", 7},
        {"DelVar", "Delvar ", 7},
        {"Func...EndFunc", "Func \r\n\r\nEndFunc", 7},
        {"Prgm..EndPrgm", "Prgm \r\n\r\nEndPrgm", 7},
        {"Local", "Local ", 6},
        {"Lock", "Lock ", 5},
        {"UnLock", "UnLock ", 7},
        {"Archive", "Archive ", 8},
        {"Unarchive", "unArchive ", 10},
        {"Send", "Send {}", 6},
        {"Get", "Get {}", 5},
        {"SendCalc", "SendCalc ", 9},
        {"GetCalc", "GetCalc ", 8},
        {"SendChat", "SendChat ", 9},
    };
    const CommandPad &pad = programmingPad();
    EXPECT_EQ(pad.title, "Programming");
    ASSERT_EQ(pad.commands.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        EXPECT_EQ(pad.commands[i].caption, rows[i].caption) << i;
        EXPECT_EQ(pad.commands[i].text, rows[i].text) << i;
        // Comparing optionals checks both whether an offset is set and its value, so kAfter rows
        // fail if any offset is given.
        EXPECT_EQ(pad.commands[i].caretOffset, rows[i].caret) << i;
        EXPECT_EQ(pad.commands[i].tooltip, "") << i;
        EXPECT_EQ(pad.commands[i].action, PadAction::InsertText) << i;
    }
}

// The two declaration buttons are kept apart from the command list. Each carries an action that
// asks for a Local or Delvar line instead of inserting its caption.
TEST(ProgrammingPad, DeclarationButtons)
{
    const auto buttons = programmingPadButtons();
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].caption, "Local All Variable");
    EXPECT_EQ(buttons[0].action, PadAction::DeclareLocal);
    EXPECT_EQ(buttons[1].caption, "Delvar All Variable");
    EXPECT_EQ(buttons[1].action, PadAction::DeclareDelvar);
}

} // namespace
} // namespace qarmel
