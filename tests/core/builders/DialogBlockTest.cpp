// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/DialogBlock.h"

#include "core/common/Failure.h"
#include "tests/support/DialogBlocks.h"

#include <gtest/gtest.h>

#include <string>

namespace qarmel {
namespace {

using programTexts::lines;

// The byte written between expr(...) and the variable in every conversion line.
const std::string kStore = "\x16";

// A ticked request, a text row and a drop-down with two choices; the remaining rows stay without
// kind.
TEST(DialogBlock, GraphExampleGivesTwentyLines)
{
    DialogForm form;
    form.title = "Graph";
    form.rows[0] = {RowKind::Request, true, "Name", "nm"};
    form.rows[1] = {RowKind::Text, false, "Mode", ""};
    form.rows[2] = {RowKind::DropDown, false, "Red,Color", "col"};
    EXPECT_EQ(dialogBlock(form), programTexts::kGraphDialogBlock);
}

TEST(DialogBlock, EmptyFormGivesTheBareSkeleton)
{
    // A default form has no title and no kinds, yet still yields the dialog skeleton with its
    // empty parts.
    EXPECT_EQ(dialogBlock(DialogForm()), programTexts::kEmptyDialogBlock);
}

// The form: row 0 as given, rows 1 to 5 without kind; the text between "title" and "EndDlog" is
// then the row's line and five empty lines.
TEST(DialogBlock, EachKindWritesItsLineConversionAndBranches)
{
    // Each case gives the row's dialog line, its conversion lines and its if branches. Texts are
    // copied as typed, with inner quotes unescaped. A ticked row adds expr(v), the store byte and
    // v, even without a kind or a variable. A drop-down's title is empty and its choices split at
    // every comma, keeping spaces and empty pieces, so a,b, gives three choices and an empty text
    // gives one.
    const struct {
        const char *name;
        DialogRow row;
        std::string line;
        std::string conversions;
        std::string branches;
    } cases[] = {
        {"request", {RowKind::Request, false, "Age?", "a"}, R"(Request "Age?",a)", "", ""},
        {"request without a variable", {RowKind::Request, false, "Age?", ""}, R"(Request "Age?",)", "", ""},
        {"ticked request", {RowKind::Request, true, "n", "x"}, R"(Request "n",x)", "expr(x)" + kStore + "x\r\n", ""},
        {"texts kept as typed", {RowKind::Text, false, " say \"hi\" ", "v"}, R"(Text " say "hi" ")", "", ""},
        {"ticked text", {RowKind::Text, true, "t", "v"}, R"(Text "t")", "expr(v)" + kStore + "v\r\n", ""},
        {"ticked row without kind", {std::nullopt, true, "ignored", "w"}, "", "expr(w)" + kStore + "w\r\n", ""},
        {"ticked with no variable", {std::nullopt, true, "", ""}, "", "expr()" + kStore + "\r\n", ""},
        {"choice with a leading space",
         {RowKind::DropDown, false, "a, b", "c"},
         R"(DropDown "",{"a"," b"},c)",
         "",
         lines({"if c=1 then", "", "elseif c=2 then", "", "endif", ""})},
        {"trailing comma",
         {RowKind::DropDown, false, "a,b,", "c"},
         R"(DropDown "",{"a","b",""},c)",
         "",
         lines({"if c=1 then", "", "elseif c=2 then", "", "elseif c=3 then", "", "endif", ""})},
        {"no choices",
         {RowKind::DropDown, false, "", "c"},
         R"(DropDown "",{""},c)",
         "",
         lines({"if c=1 then", "", "endif", ""})},
        {"ticked drop-down",
         {RowKind::DropDown, true, "p", "c"},
         R"(DropDown "",{"p"},c)",
         "expr(c)" + kStore + "c\r\n",
         lines({"if c=1 then", "", "endif", ""})},
    };
    for (const auto &c : cases) {
        DialogForm form;
        form.title = "T";
        form.rows[0] = c.row;
        // The three parts follow EndDlog in order, each preceded by an empty line, and rows 1 to 5
        // add five empty lines inside the dialog.
        EXPECT_EQ(dialogBlock(form), lines({"dialog", R"(title "T")", c.line, "", "", "", "", "", "EndDlog", ""})
                                         + "\r\n" + c.conversions + "\r\n" + c.branches + "\r\n")
            << c.name;
    }
}

// Rows 0, 2 and 3 have no kind and leave empty lines. Conversions come from ticked rows 1 and 5 in
// row order, branches come only from the drop-downs in rows 1 and 4, and an unset title is written
// as title "".
TEST(DialogBlock, RowsKeepTheirOrderInEveryPart)
{
    DialogForm form;
    form.rows[1] = {RowKind::DropDown, true, "x,y", "p"};
    form.rows[4] = {RowKind::DropDown, false, "z", "q"};
    form.rows[5] = {std::nullopt, true, "", "r"};
    EXPECT_EQ(dialogBlock(form), lines({"dialog",
                                        R"(title "")",
                                        "",
                                        R"(DropDown "",{"x","y"},p)",
                                        "",
                                        "",
                                        R"(DropDown "",{"z"},q)",
                                        "",
                                        "EndDlog",
                                        "",
                                        "",
                                        "expr(p)" + kStore + "p",
                                        "expr(r)" + kStore + "r",
                                        "",
                                        "if p=1 then",
                                        "",
                                        "elseif p=2 then",
                                        "",
                                        "endif",
                                        "",
                                        "if q=1 then",
                                        "",
                                        "endif",
                                        "",
                                        ""}));
}

TEST(DialogForm, KindListsGoByPositionWhateverTheSpelling)
{
    // The third entry's spelling differs on row 3, yet rowKindAt maps by index alone, so that
    // spelling never matters.
    for (std::size_t row = 0; row < kDialogRowCount; ++row) {
        const auto entries = kindListEntries(row);
        EXPECT_EQ(entries[0], "Request");
        EXPECT_EQ(entries[1], "Text");
        EXPECT_EQ(entries[2], row == 3 ? "DropDownn" : "DropDown") << row;
    }
    // -1 stands for no selection and gives no kind; an index past the three kinds raises Failure.
    EXPECT_EQ(rowKindAt(-1), std::nullopt);
    EXPECT_EQ(rowKindAt(0), RowKind::Request);
    EXPECT_EQ(rowKindAt(1), RowKind::Text);
    EXPECT_EQ(rowKindAt(2), RowKind::DropDown);
    EXPECT_THROW(rowKindAt(3), Failure);
}

} // namespace
} // namespace qarmel
