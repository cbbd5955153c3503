// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Checker.h"
#include "core/language/TextPosition.h"

#include "core/builders/CustomBlock.h"
#include "core/builders/DialogBlock.h"
#include "core/builders/ToolbarBlock.h"
#include "tests/support/MenuTrees.h"
#include "tests/support/ProgramTexts.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace qarmel {
namespace {

// One-byte codes used by these names inside the test programs. The checker counts each as one
// position: in "1" + sto + "abcdefghi" the name starts at 2.
const std::string sto = "\x16";
const std::string rem = "\xA9";
const std::string ne = "\x9D";
const std::string le = "\x9C";

using programTexts::lines;

// The body goes directly before EndPrgm, so it must end its own last line with a line break.
// Otherwise EndPrgm joins that line.
std::string program(const std::string &parameters, const std::string &body)
{
    return "(" + parameters + ")\r\nPrgm\r\n" + body + "EndPrgm";
}

using menuTrees::fileAndEdit;

// Checks that a toolbar block, its labels and a following statement, as the builder emits them,
// make a program with no diagnostic. Every Item or Title label then has its Lbl.
std::string toolbarProgram()
{
    const ToolbarBlock toolbar = toolbarBlock(fileAndEdit(), 0);
    return program("", toolbar.block + toolbar.labels + lines({"Disp \"done\""}));
}

// Fills the first three rows with a Request, a Text and a DropDown, then places the custom block
// after the dialog. The combined output of both builders must check clean.
std::string dialogProgram()
{
    DialogForm form;
    form.title = "Graph";
    form.rows[0] = {RowKind::Request, true, "Name", "nm"};
    form.rows[1] = {RowKind::Text, false, "Mode", ""};
    form.rows[2] = {RowKind::DropDown, false, "Red,Color", "col"};
    return program("", dialogBlock(form) + customBlock(fileAndEdit()));
}

// Unlike the reference test, this leaves out severity, so each expected string pins only position,
// length and message. Severities are checked in WhatTheCalculatorAcceptsIsOnlyAWarning.
std::string describe(const std::vector<Diagnostic> &diagnostics)
{
    std::string text;
    for (const Diagnostic &d : diagnostics)
        text += std::to_string(d.position) + "+" + std::to_string(d.length) + " " + d.message + "\n";
    return text;
}

// Each case must give no diagnostic. The cases cover lower-case block words, block words inside
// strings and comments, names of exactly 8 characters, text with no Prgm, and the empty text.
TEST(Checker, ValidProgramsGetNoDiagnostic)
{
    const struct {
        const char *name;
        std::string program;
    } cases[] = {
        {"new program template", "()\r\nprgm\r\n\r\nendprgm"},
        {"menu with labels",
         program("", lines({"Lbl top", "ClrIO", "Disp \"1 Play\",\"2 Quit\"", "0" + sto + "k", "While k=0",
                            "  getKey()" + sto + "k", "EndWhile", "If k=50:Goto done", "If k" + ne + "49 Then",
                            "  Goto top", "EndIf", "Lbl done", "Pause \"Bye\""}))},
        {"loops with Cycle and Exit",
         program("n",
                 lines({"Local i,s", "0" + sto + "s", "For i,1,n,2", "  If mod(i,3)=0:Cycle", "  s+i" + sto + "s",
                        "  If s>100 Then", "    Exit", "  EndIf", "EndFor", "Loop", "  s-1" + sto + "s",
                        "  If s" + le + "0", "    Exit", "EndLoop", "Disp string(s)&\" total\"" + rem + " shows (s"}))},
        {"If, ElseIf, Else on one line and on many",
         program("x", lines({"If x<0 Then:Disp \"neg\":ElseIf x=0 Then:Disp \"zero\":Else:Disp \"pos\":EndIf",
                             "If x>1 Then", "Disp 1", "ElseIf x>2 Then", "Disp 2", "Else", "Disp 3", "EndIf"}))},
        {"toolbar made by the builder", toolbarProgram()},
        {"dialog and custom made by the builders", dialogProgram()},
        {"PopUp and Request",
         program("", lines({"PopUp {\"Red\",\"Green\"},c", "Request \"Size\",s", "Input \"x?\",x",
                            "InputStr \"Name\",n", "Prompt a,b", "Output 10,20,\"hi\"", "Text \"done\""}))},
        {"Try with Else",
         program("", lines({"Try", "  1/0" + sto + "x", "Else", "  Disp \"error\",errornum", "  ClrErr", "EndTry"}))},
        {"nested functions with their own labels and parameters",
         program("a,b", lines({"Local f,g", "Define f(x)=Func", "  Local y", "  x^2" + sto + "y", "  Return y",
                               "EndFunc", "Define g(x,y)=Prgm", "  Lbl top", "  Disp x+y", "  If x>y:Goto top",
                               "EndPrgm", "Lbl top", "g(f(a),b)", "Goto top"}))},
        {"function file", "(x)\r\nFunc\r\nwhen(x<0,-x,x)\r\nEndFunc"},
        {"strings, comments, folders, lists and matrices",
         program("", lines({rem + " If without EndIf (in a comment", "\"If (\"" + sto + "main\\s",
                            "{1,2,3}" + sto + "l:[[1,2][3,4]]" + sto + "m", "Disp m[1,2],l[3],dim(l)",
                            "setMode(\"Graph\",\"FUNCTION\")" + sto + "old", "0h1F+0b101" + sto + "v",
                            "\xA8(2)*\x8C" + sto + "r", "cos\xB4(0.5)" + sto + "t", "mid(\"abc\",2)" + sto + "u"}))},
        {"names of 8 characters", program("", lines({"1" + sto + "abcdefgh", "Lbl abcdefgh", "Goto abcdefgh"}))},
        {"no Prgm at all", "Disp 1:Disp 2"},
        {"empty", ""},
    };
    // EXPECT rather than ASSERT, so every failing case is reported, each under its name.
    for (const auto &c : cases)
        EXPECT_EQ(describe(check(c.program)), "") << c.name;
}

// Positions are byte offsets from the start of the text, with CRLF counted as two. In "Prgm\r\nIf
// x Then", If starts at 4 + 2 = 6 and has length 2, which gives "6+2". In the "inner block
// skipped" case, EndFor closes the For, so the While it passes over is reported as never closed.
// When the While is the only open block, EndFor is the one reported.
TEST(Checker, BrokenProgramsGetExactlyTheirDiagnostics)
{
    const struct {
        const char *name;
        std::string program;
        std::string diagnostics;
    } cases[] = {
        {"If never closed", "Prgm\r\nIf x Then\r\nDisp 1\r\nEndPrgm", "6+2 If is never closed: EndIf is missing.\n"},
        {"program never closed", "Prgm\r\nDisp 1", "0+4 Prgm is never closed: EndPrgm is missing.\n"},
        {"closer without opener", "Disp 1\r\nEndFor", "8+6 EndFor has no For to close.\n"},
        {"closer of the wrong kind", "While x\r\nEndFor",
         "9+6 EndFor cannot close the While open here; that needs EndWhile.\n"},
        {"inner block skipped by its outer closer", "For i,1,2\r\nWhile x\r\nEndFor",
         "11+5 While is never closed: EndWhile is missing.\n"},
        {"Else outside an If", "Prgm\r\nElse\r\nEndPrgm",
         "6+4 Else cannot stand directly inside Prgm; it belongs to an If ... Then or a Try.\n"},
        {"ElseIf at the top", "ElseIf x Then", "0+6 ElseIf must be inside an If ... Then block.\n"},
        {"ElseIf in a Try", "Try\r\nElseIf x Then\r\nEndTry",
         "5+6 ElseIf cannot stand directly inside Try; it belongs to an If ... Then.\n"},
        {"second Else", "If x Then\r\nElse\r\nElse\r\nEndIf", "17+4 Else cannot follow the Else of its If.\n"},
        {"ElseIf without Then", "If x Then\r\nElseIf y\r\nEndIf", "11+6 ElseIf needs Then at the end of its line.\n"},
        {"Then without If", "Disp 1 Then", "7+4 Then belongs at the end of an If or ElseIf line.\n"},
        {"Exit outside a loop", "Prgm\r\nExit\r\nEndPrgm", "6+4 Exit must be inside a For, While or Loop.\n"},
        {"Cycle in a function inside a loop", "Loop\r\nDefine f()=Func\r\nCycle\r\nEndFunc\r\nEndLoop",
         "23+5 Cycle must be inside a For, While or Loop.\n"},
        {"bracket never closed", "Disp (1+2", "5+1 This ( is not closed in its statement.\n"},
        {"closing bracket alone", "Disp 1)", "6+1 This ) has no opening bracket before it.\n"},
        {"brackets of different kinds", "Disp {1,2)", "9+1 This ) does not match the { before it.\n"},
        {"a statement ends the brackets", "Disp (1:Disp 2)",
         "5+1 This ( is not closed in its statement.\n14+1 This ) has no opening bracket before it.\n"},
        {"string not closed", "Disp \"abc\r\nDisp 1", "5+4 This string is not closed on its line.\n"},
        {"Goto without Lbl", "Prgm\r\nGoto end\r\nEndPrgm", "11+3 Goto end has no Lbl end to go to.\n"},
        {"label of another body", "Prgm\r\nLbl a\r\nDefine f()=Prgm\r\nGoto a\r\nEndPrgm\r\nEndPrgm",
         "35+1 Goto a has no Lbl a to go to.\n"},
        {"label twice, in any case", "Lbl a\r\nlbl A", "11+1 The label A is defined twice.\n"},
        {"name too long", "1" + sto + "abcdefghi", "2+9 The name abcdefghi is longer than 8 characters.\n"},
        {"folder name too long", "main\\abcdefghi", "0+14 The name main\\abcdefghi is longer than 8 characters.\n"},
        {"Local naming a parameter", "(a,b)\r\nPrgm\r\nLocal c,B\r\nEndPrgm",
         "21+1 B is a parameter, already local; Local need not name it.\n"},
        {"Local naming a parameter of a Define", "Define f(x)=Func\r\nLocal x\r\nEndFunc",
         "24+1 x is a parameter, already local; Local need not name it.\n"},
        {"function argument count", "sin(1,2)" + sto + "x", "0+3 sin takes 1 argument, not 2.\n"},
        {"function without arguments given one", "getKey(1)", "0+6 getKey takes no arguments, not 1.\n"},
        {"function range", "mid(\"a\")", "0+3 mid takes 2 to 3 arguments, not 1.\n"},
        {"instruction argument count", "Output 1,2", "0+6 Output takes 3 arguments, not 2.\n"},
        {"instruction with at least one", "Local", "0+5 Local takes at least 1 argument, not 0.\n"},
        {"For needs its range", "For i,1\r\nEndFor", "0+3 For takes 3 to 4 arguments, not 2.\n"},
    };
    // The whole expected string must match, so both an extra diagnostic and a missing one fail the
    // case.
    for (const auto &c : cases)
        EXPECT_EQ(describe(check(c.program)), c.diagnostics) << c.name;
}

// Each statement of a line is checked on its own: its Local names, the parameters of its Define,
// its labels and its argument counts, whatever shares the line.
TEST(Checker, StatementsSharingALineAreCheckedEachOnItsOwn)
{
    // In the first case, "(a)\r\n" takes 5, "Prgm\r\n" takes 6 and "Local b:Local " takes 14, so
    // the second a is at 25. The Local b before it on the same line does not hide that a.
    const struct {
        const char *name;
        std::string program;
        std::string diagnostics;
    } cases[] = {
        {"second Local of a line", "(a)\r\nPrgm\r\nLocal b:Local a\r\nEndPrgm",
         "25+1 a is a parameter, already local; Local need not name it.\n"},
        {"Define, Local and EndFunc on one line", "Define f(x)=Func:Local x:EndFunc",
         "23+1 x is a parameter, already local; Local need not name it.\n"},
        {"inner Define's parameters end with its body",
         "(a)\r\nPrgm\r\nDefine g(b)=Prgm:Local a,b:EndPrgm\r\nLocal a,b\r\nEndPrgm",
         "36+1 b is a parameter, already local; Local need not name it.\n53+1 a is a parameter, already local; Local "
         "need not name it.\n"},
        {"loop closed earlier on the line", "For i,1,2:If i=1 Then:Exit:EndIf:EndFor:Cycle",
         "40+5 Cycle must be inside a For, While or Loop.\n"},
        {"labels and jumps of one line", "Lbl a:Goto a:Goto b:Lbl A",
         "18+1 Goto b has no Lbl b to go to.\n24+1 The label A is defined twice.\n"},
        {"nested calls and the next statement's instruction", "sin(mid(\"a\",1,2,3),2):Output 1,2",
         "0+3 sin takes 1 argument, not 2.\n4+3 mid takes 2 to 3 arguments, not 4.\n"
         "22+6 Output takes 3 arguments, not 2.\n"},
    };
    // Each case lists every diagnostic in order of position, including several from one line.
    for (const auto &c : cases)
        EXPECT_EQ(describe(check(c.program)), c.diagnostics) << c.name;
}

// Only "\r\n" ends a line. A line feed alone (code 10) is a calculator character that authors put
// in help texts: it ends no string, comment or statement.
TEST(Checker, ALineFeedAloneIsACharacterOfItsLine)
{
    // In the "positions" case, Disp "a takes 7, the lone line feed 1 and b" 2, and CRLF takes 2
    // more. EndFor is therefore at 12, one past where a CRLF in place of the line feed would put
    // it.
    const struct {
        const char *name;
        std::string program;
        std::string diagnostics;
    } cases[] = {
        {"help text with line feeds",
         program("", lines({"Disp \"Line 1\nLine 2\nEndIf\"", rem + " note\nEndFor", "Text \"a\n\""})), ""},
        {"a string left open holds it", "Disp \"a\nb\r\nx", "5+4 This string is not closed on its line.\n"},
        {"positions count it as one code", "Disp \"a\nb\"\r\nEndFor", "12+6 EndFor has no For to close.\n"},
        {"a comment holds it", "If x Then\r\n" + rem + "\nEndIf", "0+2 If is never closed: EndIf is missing.\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(check(c.program)), c.diagnostics) << c.name;
}

// Errors are what the calculator refuses to parse or fails on every run; what it accepts, however
// likely a slip, is a warning: programs that ran do these.
// A program with every kind of nesting, one line each; each mistake below changes one line.
const std::vector<std::string> kNested = {
    "(n)",           "Prgm",    "Local i,f",   "Define f(x)=Func", "  Return x^2",  "EndFunc",           "While n>0",
    "  If n=1 Then", "    Try", "      Loop",  "        Exit",     "      EndLoop", "    Else",          "      ClrErr",
    "    EndTry",    "  EndIf", "  For i,1,n", "    Disp f(i)",    "  EndFor",      "  n-1" + sto + "n", "EndWhile",
    "EndPrgm",
};

// Every line, the last included, gets CRLF, so the joined text ends with a line break.
std::string joinLines(const std::vector<std::string> &texts)
{
    std::string joined;
    for (const std::string &text : texts)
        joined += text + "\r\n";
    return joined;
}

// One mistake gives one error, on the mistake's line, or at the opener of a block left open.
TEST(Checker, OneMistakeGivesOneError)
{
    // The unchanged program must be clean, so any error found later comes from the one change.
    ASSERT_EQ(describe(check(joinLines(kNested))), "");
    // Replace overwrites the given line, Delete removes it, and InsertAfter adds the text as a new
    // line right after it.
    enum class Change { Replace, Delete, InsertAfter };
    const struct {
        const char *name;
        int line; // from 1
        Change change;
        std::string text;
        int errorLine;
        std::string message;
    } cases[] = {
        {"EndLoop written EndWhile", 12, Change::Replace, "EndWhile", 12,
         "EndWhile cannot close the Loop open here; that needs EndLoop."},
        {"EndLoop written EndFor", 12, Change::Replace, "EndFor", 12,
         "EndFor cannot close the Loop open here; that needs EndLoop."},
        {"EndTry written EndIf", 15, Change::Replace, "EndIf", 15,
         "EndIf cannot close the Try open here; that needs EndTry."},
        {"EndFor written EndWhile", 19, Change::Replace, "EndWhile", 19,
         "EndWhile cannot close the For open here; that needs EndFor."},
        {"EndIf left out", 16, Change::Delete, "", 8, "If is never closed: EndIf is missing."},
        {"EndLoop left out", 12, Change::Delete, "", 10, "Loop is never closed: EndLoop is missing."},
        {"EndTry left out", 15, Change::Delete, "", 9, "Try is never closed: EndTry is missing."},
        {"EndFor left out", 19, Change::Delete, "", 17, "For is never closed: EndFor is missing."},
        {"Else written ElseIf", 13, Change::Replace, "    ElseIf n Then", 13,
         "ElseIf cannot stand directly inside Try; it belongs to an If ... Then."},
        {"EndWhile left out", 21, Change::Delete, "", 7, "While is never closed: EndWhile is missing."},
        {"EndPrgm left out", 22, Change::Delete, "", 2, "Prgm is never closed: EndPrgm is missing."},
        {"a Define'd function's EndFunc left out", 6, Change::Delete, "", 4,
         "Func is never closed: EndFunc is missing."},
        {"a Define'd function closed with EndPrgm", 6, Change::Replace, "EndPrgm", 6,
         "EndPrgm cannot close the Func open here; that needs EndFunc."},
        {"one EndIf too many", 18, Change::InsertAfter, "EndIf", 19, "EndIf has no If to close."},
        {"one EndWhile too many", 18, Change::InsertAfter, "EndWhile", 19,
         "EndWhile cannot close the For open here; that needs EndFor."},
        {"Exit outside its loop", 6, Change::InsertAfter, "Exit", 7, "Exit must be inside a For, While or Loop."},
        {"a bracket left open", 18, Change::Replace, "    Disp f(i", 18, "This ( is not closed in its statement."},
    };
    for (const auto &c : cases) {
        std::vector<std::string> changed = kNested;
        // Points at the case's line, converting it from counting from 1 to counting from 0.
        const auto at = changed.begin() + (c.line - 1);
        if (c.change == Change::Replace)
            *at = c.text;
        else if (c.change == Change::Delete)
            changed.erase(at);
        else
            changed.insert(at + 1, c.text);
        const std::string text = joinLines(changed);
        std::string errors;
        for (const Diagnostic &d : check(text)) {
            if (d.severity == Severity::Error)
                errors += std::to_string(lineColumnOf(text, d.position).line) + ": " + d.message + "\n";
        }
        // Exactly one error must remain, with the expected line and message.
        EXPECT_EQ(errors, std::to_string(c.errorLine) + ": " + c.message + "\n") << c.name;
    }
}

// A Prgm or Func left open runs to the end of the block around it, taking in that block's labels
// and jumps; they stay the outer body's, so that its "never closed" is the one error.
TEST(Checker, ABodyLeftOpenGivesOnlyItsOwnError)
{
    // In the first case, "Prgm\r\n" is 6, "Goto top\r\n" 10 and "Define f()=" 11, so Func is at
    // 27. The Lbl top after the open Func still counts for the Goto. In the last case, Goto b
    // stays an error, because no Lbl b exists anywhere.
    const struct {
        const char *name;
        std::string program;
        std::string diagnostics;
    } cases[] = {
        {"a label after the function's missing EndFunc",
         "Prgm\r\nGoto top\r\nDefine f()=Func\r\nReturn 1\r\nLbl top\r\nEndPrgm",
         "27+4 Func is never closed: EndFunc is missing.\n"},
        {"a jump after it to a label before it", "Prgm\r\nLbl a\r\nDefine g()=Func\r\nGoto a\r\nEndPrgm",
         "24+4 Func is never closed: EndFunc is missing.\n"},
        {"the whole program left open", "Prgm\r\nGoto a\r\nLbl a", "0+4 Prgm is never closed: EndPrgm is missing.\n"},
        {"a loop's Exit after a function left open inside it",
         "Prgm\r\nWhile x\r\nDefine f()=Func\r\nReturn 1\r\nExit\r\nEndWhile\r\nEndPrgm",
         "26+4 Func is never closed: EndFunc is missing.\n"},
        {"a jump still missing its label", "Prgm\r\nDefine f()=Func\r\nGoto b\r\nEndPrgm",
         "17+4 Func is never closed: EndFunc is missing.\n28+1 Goto b has no Lbl b to go to.\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(check(c.program)), c.diagnostics) << c.name;
}

// A Toolbar's Item "…",label and Title "…",label jump to their label as Goto does.
TEST(Checker, MenuLabelsAreJumps)
{
    // An Item at 9 + 11 = 31 ("Toolbar\r\n", then Title "F" with CRLF) has length 3, which covers
    // only its label name. The lower-case title on one line is found as a jump too. Items of
    // Custom name no label and need none.
    const struct {
        const char *name;
        std::string program;
        std::string diagnostics;
    } cases[] = {
        {"labels defined",
         "Toolbar\r\nTitle \"File\"\r\nItem \"New\",nwf\r\nTitle \"Quit\",quit\r\nEndTBar\r\n"
         "Lbl nwf\r\nLbl quit",
         ""},
        {"item's label missing", "Toolbar\r\nTitle \"F\"\r\nItem \"New\",nwf\r\nEndTBar",
         "31+3 Item nwf has no Lbl nwf to go to.\n"},
        {"title's label missing, on one line", "Toolbar:title \"Quit\",quit:EndTBar",
         "21+4 Title quit has no Lbl quit to go to.\n"},
        {"Custom items name no label", "Custom\r\nTitle \"Lists\"\r\nItem \"sum(\"\r\nEndCustm", ""},
        {"a label later in the body", "Prgm\r\nToolbar\r\nTitle \"A\",a\r\nEndTBar\r\nLbl a\r\nEndPrgm", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(describe(check(c.program)), c.diagnostics) << c.name;
}

// The list must match the order and number of diagnostics, which is one per case here. Each case
// then fixes the severity of one kind of diagnostic.
TEST(Checker, WhatTheCalculatorAcceptsIsOnlyAWarning)
{
    const struct {
        const char *name;
        std::string program;
        std::vector<Severity> severities;
    } cases[] = {
        {"argument count", "sin(1,2)", {Severity::Warning}},
        {"Local of a parameter", "(m)\r\nFunc\r\nLocal m\r\nrref(m)" + sto + "m\r\nEndFunc", {Severity::Warning}},
        {"label defined twice", "Lbl a\r\nLbl a", {Severity::Warning}},
        {"closer without opener", "EndIf", {Severity::Error}},
        {"Goto without Lbl", "Goto a", {Severity::Error}},
        {"string left open", "Disp \"a", {Severity::Error}},
        {"name too long", "1" + sto + "abcdefghi", {Severity::Error}},
    };
    for (const auto &c : cases) {
        // Keeps only the severities in order, so the messages and positions tested elsewhere do
        // not matter here.
        std::vector<Severity> severities;
        for (const Diagnostic &diagnostic : check(c.program))
            severities.push_back(diagnostic.severity);
        EXPECT_EQ(severities, c.severities) << c.name;
    }
}

} // namespace
} // namespace qarmel
