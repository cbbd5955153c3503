// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Indentation.h"

#include <gtest/gtest.h>

#include <string>

namespace qarmel {
namespace {

// The cases bear out the two fields as the levels a line closes from before it and the levels it
// leaves open after it. Blocks opened and closed on one line cancel out. "EndIf:EndFor" closes 2.
// Prgm and Func bodies add no level, and words like Elsez, or block words inside strings or
// comments, do nothing.
TEST(Indentation, WhatALineDoesToTheLevel)
{
    const struct {
        const char *line;
        LineIndent indent;
    } cases[] = {
        {"For i,1,3", {0, 1}},
        {"  EndFor", {1, 0}},
        {"Else", {1, 1}},
        {"ElseIf x Then", {1, 1}},
        {"If x Then", {0, 1}},
        {"If x:Disp 1", {0, 0}},
        {"If x Then:Disp 1:Else:Disp 2:EndIf", {0, 0}},
        {"EndIf:EndFor", {2, 0}},
        {"EndWhile:While x", {1, 1}},
        {"Define f(x)=Func", {0, 0}},
        {"Prgm", {0, 0}},
        {"EndPrgm", {0, 0}},
        {"Elsez", {0, 0}},
        {"endloopx", {0, 0}},
        {"Disp \"EndIf\" \xA9 For", {0, 0}},
        {"", {0, 0}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lineIndent(c.line), c.indent) << c.line;
}

// Leading spaces are replaced by two spaces per open level. The Prgm and Func bodies stay at
// column 0, and a blank line stays empty. Formatting tidy text leaves it unchanged. An EndIf with
// nothing open stays at 0, and the line after it is not pushed below 0.
TEST(Indentation, FormatIndentsNestedBlocksOnly)
{
    const std::string messy = "()\r\n   Prgm\r\n  Local x\r\nFor i,1,3\r\n      If i=2 Then\r\nDisp i\r\n  Else\r\n"
                              "Disp 0\r\nEndIf\r\n\r\n      EndFor\r\n Define f(x)=Func\r\n  Return x\r\n  EndFunc\r\n"
                              "EndPrgm";
    const std::string tidy = "()\r\nPrgm\r\nLocal x\r\nFor i,1,3\r\n  If i=2 Then\r\n    Disp i\r\n  Else\r\n"
                             "    Disp 0\r\n  EndIf\r\n\r\nEndFor\r\nDefine f(x)=Func\r\nReturn x\r\nEndFunc\r\n"
                             "EndPrgm";
    EXPECT_EQ(formatProgram(messy), tidy);
    EXPECT_EQ(formatProgram(tidy), tidy);
    EXPECT_EQ(formatProgram("EndIf\r\n  x\r\n"), "EndIf\r\nx\r\n");
}

// A line feed alone in a string or comment is a character of its line, not a line of its own.
TEST(Indentation, ALineFeedAloneIsNoLine)
{
    // The text after each lone line feed is left as it is: "  EndIf" inside the string and "EndIf"
    // inside the comment. It is neither reindented nor taken as a closer, so the next full line's
    // EndIf closes the If and the last EndIf sits at 0.
    const std::string messy = "If x Then\r\nDisp \"a\n  EndIf\"\r\n\xA9 b\nEndIf\r\nEndIf";
    const std::string tidy = "If x Then\r\n  Disp \"a\n  EndIf\"\r\n  \xA9 b\nEndIf\r\nEndIf";
    EXPECT_EQ(formatProgram(messy), tidy);
    const std::string program = "If x Then\r\n  \xA9\n    If y Then\r\nEndIf";
    // size() - 5 is the start of the final EndIf. The If y Then sits after the line feed inside
    // the comment, so the closer matches If x Then at indentation 0.
    EXPECT_EQ(closerIndentation(program, static_cast<int>(program.size()) - 5), 0);
}

TEST(Indentation, ACloserTakesItsOpenersIndentation)
{
    // Closers keep the indentation their openers already have: EndIf goes to 2 under its If,
    // EndFunc to the Define's 2, and EndPrgm to 0. Disp 1 is no closer, so it gets no value.
    const std::string program = "Prgm\r\nFor i,1,3\r\n  If i Then\r\n    Disp i\r\n"
                                "EndIf\r\nDisp 1\r\nEndFor\r\n  Define f(x)=Func\r\n  Return 1\r\n    EndFunc\r\n"
                                "  EndPrgm\r\n";
    const struct {
        const char *line;
        std::optional<int> indentation;
    } cases[] = {
        {"EndIf", 2}, {"Disp 1", std::nullopt}, {"EndFor", 0}, {"    EndFunc", 2}, {"  EndPrgm", 0},
    };
    for (const auto &c : cases) {
        // Adding 1 past the "\n" gives the offset of the line's first code, which is where
        // closerIndentation is asked.
        const std::size_t at = program.find(std::string("\n") + c.line) + 1;
        EXPECT_EQ(closerIndentation(program, static_cast<int>(at)), c.indentation) << c.line;
    }
    // An EndIf with no opener before it has no indentation to take.
    EXPECT_EQ(closerIndentation("Disp 1\r\nEndIf", 8), std::nullopt);
}

} // namespace
} // namespace qarmel
