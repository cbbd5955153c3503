// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/ProgramOutline.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace qarmel {
namespace {

// Spans hold int positions and lengths, cast here to slice the program, so the expectations read
// as names rather than offsets.
std::vector<std::string> textsOf(std::string_view program, const std::vector<WordSpan> &spans)
{
    std::vector<std::string> texts;
    for (const WordSpan &span : spans)
        texts.emplace_back(
            program.substr(static_cast<std::size_t>(span.position), static_cast<std::size_t>(span.length)));
    return texts;
}

using Names = std::vector<std::string>;

TEST(ProgramOutline, FindsEachKindOfName)
{
    struct Case {
        std::string_view program;
        Names labels;
        Names labelUses;
        Names locals;
        Names parameters;
        Names defined;
    };
    // Parameters come from a first line that opens with a bracket. A Toolbar's Title or Item names
    // a label use after a comma, and a Define names what it defines.
    const Case cases[] = {
        {"(a,b)\r\nPrgm\r\nLocal x,y\r\nLbl top\r\nGoto top:Goto end\r\nEndPrgm",
         {"top"},
         {"top", "end"},
         {"x", "y"},
         {"a", "b"},
         {}},
        {"()\r\nPrgm\r\nToolbar\r\nTitle \"File\",open\r\nItem \"Quit\",quit\r\nEndTBar\r\nLbl open\r\nLbl quit\r\n"
         "EndPrgm",
         {"open", "quit"},
         {"open", "quit"},
         {},
         {},
         {}},
        // A Custom menu's items and a dialog's title name no label.
        {"()\r\nPrgm\r\nCustom\r\nTitle \"Tools\"\r\nItem \"a\"\r\nEndCustm\r\nEndPrgm", {}, {}, {}, {}, {}},
        {"()\r\nPrgm\r\nDefine f(x)=x^2\r\nDefine g(t)=Func:Return t:EndFunc\r\nEndPrgm", {}, {}, {}, {}, {"f", "g"}},
        // Words inside strings and comments are no names.
        {"()\r\nPrgm\r\nDisp \"Lbl a\"\r\n\xA9 Goto b\r\nEndPrgm", {}, {}, {}, {}, {}},
        {"", {}, {}, {}, {}, {}},
    };
    for (const Case &c : cases) {
        const ProgramOutline outline = outlineOf(c.program);
        // SCOPED_TRACE prints the program with every failure inside this loop body.
        SCOPED_TRACE(std::string(c.program));
        EXPECT_EQ(textsOf(c.program, outline.labels), c.labels);
        EXPECT_EQ(textsOf(c.program, outline.labelUses), c.labelUses);
        EXPECT_EQ(textsOf(c.program, outline.locals), c.locals);
        EXPECT_EQ(textsOf(c.program, outline.parameters), c.parameters);
        EXPECT_EQ(textsOf(c.program, outline.defined), c.defined);
    }
}

TEST(ProgramOutline, NamesCompareInAnyCaseOfLatinLetters)
{
    // Top is at 4, TOP at 13, other at 22 and top at 33.
    const std::string program = "Lbl Top:Goto TOP:Goto other:Goto top";
    const ProgramOutline outline = outlineOf(program);
    // spansNamed keeps only the spans whose text matches the name in any Latin case, so "other" is
    // left out.
    EXPECT_EQ(spansNamed(program, outline.labelUses, "top"), (std::vector<WordSpan>{{13, 3}, {33, 3}}));
    EXPECT_EQ(spansNamed(program, outline.labels, "tOp"), (std::vector<WordSpan>{{4, 3}}));
}

} // namespace
} // namespace qarmel
