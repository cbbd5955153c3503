// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/Declaration.h"
#include "core/language/AssignedVariables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

// Store arrow and comment mark as calculator codes.
const std::string sto(1, '\x16');
// Each is a one-code string, so concatenating it into a program puts that code at exactly one
// known place in the case's text.
const std::string rem(1, '\xA9');

using Names = std::vector<std::string>;

// Each row pairs a program with the names assignedVariables must return, in order of first
// appearance. A comma after a quoted prompt or a braced list leads to the name that Input,
// DropDown and PopUp fill. Disp fills no name, whatever comes before its comma. A comma after a
// closing parenthesis is not followed. A stored matrix element gives only the name before its
// bracket.
TEST(AssignedVariables, FindsStoresAndInputNames)
{
    // The label is kept beside its program so that a failing comparison streams c.name and names
    // the row.
    const struct {
        const char *name;
        std::string program;
        Names names;
    } cases[] = {
        {"store and input", "()\r\nprgm\r\n5" + sto + "x\r\nInput \"Value\",y\r\nendprgm", {"x", "y"}},
        {"two statements on a line", "1" + sto + "a:2" + sto + "b\r\n", {"a", "b"}},
        {"drop-down lists its variable once", "DropDown \"t\",{\"a\",\"b\"},v\r\n", {"v"}},
        {"popup after a braced list", "PopUp \"\",{\"p\",\"q\"},ch\r\n", {"ch"}},
        {"Disp assigns nothing after a quoted text", "Disp \"a\",b\r\n", {}},
        {"Disp assigns nothing after a list", "Disp {1,2},c\r\n", {}},
        {"comma after a parenthesis is not followed", "Disp f(x),y\r\n", {}},
        {"matrix element yields the matrix", "5" + sto + "m[2,3]\r\n", {"m"}},
        {"list stored", "{1,2}" + sto + "l\r\n", {"l"}},
        {"no assignment", "()\r\nprgm\r\nDisp 1\r\nendprgm", {}},
        {"comma at the very start", ",x\r\n", {}},
        {"nothing after the comma", "Input \"a\",", {}},
    };
    // Vectors compare element by element, so both the names and their order must match. In "store
    // and input", x comes before y because 5→x stands on an earlier line.
    for (const auto &c : cases)
        EXPECT_EQ(assignedVariables(c.program), c.names) << c.name;
}

// These rows cover a last line without a line break, repeated names, and store arrows, commas or
// Input words hidden in strings or comments. In "names ignore case", 1→Nb:2→a:3→nB gives {"Nb",
// "a"}: nB equals Nb ignoring case, so it is dropped and the first spelling stays at the front.
TEST(AssignedVariables, MendedCases)
{
    const struct {
        const char *name;
        std::string program;
        Names names;
    } cases[] = {
        {"assignment on a last line without line break", "()\r\nprgm\r\n5" + sto + "x", {"x"}},
        {"input on a last line without line break", "Input \"v\",k", {"k"}},
        {"a name is listed once", "1" + sto + "n\r\n2" + sto + "n\r\n", {"n"}},
        {"names ignore case, first spelling kept", "1" + sto + "Nb:2" + sto + "a:3" + sto + "nB\r\n", {"Nb", "a"}},
        {"store arrow inside a string", "Disp \"1" + sto + "x\"\r\n", {}},
        {"comma inside a string", "Disp \"{},z\"\r\n", {}},
        {"comma after a string holding commas", "Input \"a,b\",c\r\n", {"c"}},
        {"store arrow in a comment", rem + " 5" + sto + "x\r\n", {}},
        {"input in a comment", "1" + sto + "a " + rem + " Input \"v\",w\r\n", {"a"}},
        {"comment ends with its line", rem + " note\r\n1" + sto + "z\r\n", {"z"}},
        {"string ends with its line", "Disp \"open\r\n1" + sto + "z\r\n", {"z"}},
        {"comment mark inside a string is text", "Input \"" + rem + "\",v\r\n", {"v"}},
        {"spaces around a name", "5" + sto + "  x :Input \"v\", y \r\n", {"x", "y"}},
        {"a name ends at a comma", "Request \"n\",n,0\r\nDisp \"a\",b,c\r\n", {"n"}},
        {"a name ends at the next store arrow", "1" + sto + "a" + sto + "b\r\n", {"a", "b"}},
        {"only spaces is no name", "5" + sto + "   :6" + sto + ":7" + sto + "\r\n", {}},
    };
    // In "a name ends at a comma", Request "n",n,0 gives only n: the name stops at the comma, the
    // trailing 0 is no name, and the Disp line on the next line adds nothing.
    for (const auto &c : cases)
        EXPECT_EQ(assignedVariables(c.program), c.names) << c.name;
}

// Besides stores, the scan reads names from For's counter, every argument of Prompt, InputStr,
// Input with or without a prompt, Request's second argument and Define's function name.
// Instruction words match in any case, after a colon and after indentation. Names are dropped when
// they are program parameters, folder-qualified, built in, or expressions rather than bare names.
TEST(AssignedVariables, ReadsTheInstructionsThatAssign)
{
    const struct {
        const char *name;
        std::string program;
        Names names;
    } cases[] = {
        {"For counter", "For i,1,10\r\nEndFor\r\n", {"i"}},
        {"every name of Prompt", "Prompt a,b\r\n", {"a", "b"}},
        {"InputStr and Input without a prompt", "InputStr \"Name\",nm:Input x\r\n", {"nm", "x"}},
        {"Request fills its second argument", "Request \"n\",n,0\r\n", {"n"}},
        {"PopUp and a prompt made of an expression", "PopUp {\"a\",\"b\"},c:Input \"v=\"&string(w),v\r\n", {"c", "v"}},
        {"getKey stored", "getKey()" + sto + "k\r\n", {"k"}},
        {"Define names a function", "Define f(x)=x^2\r\n", {"f"}},
        {"instructions in any case, after a colon, indented", "  if x:  for J,1,2:prompt q\r\n", {"J", "q"}},
        {"parameters are not declared", "(a,b)\r\nPrgm\r\n1" + sto + "A:2" + sto + "c:For b,1,2\r\n", {"c"}},
        {"folder-qualified names are not declared", "1" + sto + "main\\x:2" + sto + "y\r\n", {"y"}},
        {"built-in names are not declared", "-10" + sto + "xmin:Input \"a\",ok\r\n", {}},
        {"a store inside an assigning statement", "For i,1,2" + sto + "n\r\n", {"i", "n"}},
        {"an expression is no variable", "Prompt a+1:Input \"q\",f(x)\r\n", {}},
    };
    // In "parameters are not declared", the parameters (a,b) remove A, which matches a ignoring
    // case, and the For counter b, so only c remains.
    for (const auto &c : cases)
        EXPECT_EQ(assignedVariables(c.program), c.names) << c.name;
}

// The scan reads strings, comments and stops 64 codes at a time and statements without the lexer:
// what it skips must never hide an assignment, nor show one a string or comment holds.
TEST(AssignedVariables, ReadsPastStringsAndCommentsOfAnyLength)
{
    // At 100 codes, longText is longer than one 64-code step, so skipping a string or comment must
    // carry its state across step ends.
    const std::string longText(100, 'p');
    // In "an input across a 64-code border", 60 spaces put Input at codes 60 to 64, so the
    // instruction word itself straddles the border at 64. In "a line feed alone starts no
    // statement", only the \r\n ends the Disp line, so For i is not read as a statement start
    // while For j on the next line is.
    const struct {
        const char *name;
        std::string program;
        Names names;
    } cases[] = {
        {"a colon in a string starts no statement", "Disp \":For i,1,2\":For j,1,2\r\n", {"j"}},
        {"a comment mark in a string hides nothing", "Disp \"" + rem + "\"" + sto + "a\r\n", {"a"}},
        {"a store after a string past 64 codes", "Disp \"" + longText + "\"" + sto + "v\r\n", {"v"}},
        {"a comment past 64 codes ends with its line", rem + longText + sto + "no\r\n1" + sto + "yes", {"yes"}},
        {"a string left open past 64 codes ends with its line",
         "Disp \"" + longText + sto + "no\r\n1" + sto + "yes",
         {"yes"}},
        {"an input across a 64-code border", std::string(60, ' ') + "Input \"" + longText + "\",v", {"v"}},
        {"a comment is one more word of the last argument", "Input \"a\",v " + rem + " note\r\n", {}},
        {"stores inside assigning statements",
         "Input \"a\"" + sto + "s,v:Prompt a,b" + sto + "c,d\r\n",
         {"s", "v", "a", "c", "d"}},
        {"long names", "1" + sto + "abcdefghij:Input \"q\",klmnopqrst\r\n", {"abcdefghij", "klmnopqrst"}},
        {"a line feed in a string ends nothing", "Disp \"a\n" + sto + "no\"" + sto + "yes\r\n", {"yes"}},
        {"a line feed in a comment ends nothing", rem + " a\n1" + sto + "no\r\n1" + sto + "yes", {"yes"}},
        {"a line feed in an input's string", "Input \"a\n:" + sto + "no\",v\r\n", {"v"}},
        {"a line feed in an input's comment", "Input \"a\",v " + rem + "\nInput \"b\",w\r\n", {}},
        {"a line feed alone starts no statement", "Disp 1\nFor i,1,2\r\nFor j,1,2", {"j"}},
        {"a line feed alone in an input's argument", "Input \"a\",v\nw\r\n", {}},
    };
    // In "a comment is one more word of the last argument", v is followed by more text on its
    // line, so the argument is no bare name and the result is empty.
    for (const auto &c : cases)
        EXPECT_EQ(assignedVariables(c.program), c.names) << c.name;
}

// An assigning statement's strings are passed sixteen codes at a time: a string must end where
// its closing quote or line break stands, whichever step or the text's end holds it.
TEST(AssignedVariables, ReadsTheStringsOfAssigningStatementsToTheirEnd)
{
    // text(n) sets where the closing quote falls, counted from the code after the opening quote.
    // text(15) puts it at offset 15, the last of the first sixteen-code step; text(16) puts it at
    // offset 16, the first of the second step; text(32) puts it at the first code of the third
    // step.
    const auto text = [](std::size_t length) { return std::string(length, 'p'); };
    // In "a string across a 64-code border", 50 codes plus ":Input \"" (8 codes) start the string
    // at 58, so its 20 codes run past 64. In "a string left open to the program's end", no quote
    // closes the prompt, so no name follows it.
    const struct {
        const char *name;
        std::string program;
        Names names;
    } cases[] = {
        {"closing quote last of the first step", "Input \"" + text(15) + "\",v", {"v"}},
        {"closing quote first of the second step", "Input \"" + text(16) + "\",v", {"v"}},
        {"closing quote within the second step", "Input \"" + text(20) + "\",v\r\n", {"v"}},
        {"closing quote first of the third step", "Input \"" + text(32) + "\",v\r\n", {"v"}},
        {"closing quote the program's last code", "1" + sto + "a:Input \"" + text(30) + "\"", {"a"}},
        {"a string left open ends with its line", "Input \"" + text(20) + ",no\r\n1" + sto + "yes", {"yes"}},
        {"a string left open to the program's end", "Input \"" + text(40) + ",no", {}},
        {"a comma in a long string splits nothing", "Request \"" + text(18) + ",x\",n,0\r\n", {"n"}},
        {"a string across a 64-code border", text(50) + ":Input \"" + text(20) + "\",v:1" + sto + "w", {"v", "w"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(assignedVariables(c.program), c.names) << c.name;
}

// A sign or folder mark right after a name may make it part of a built-in's or a folder's name:
// those names are read by the lexer.
TEST(AssignedVariables, LexesNamesJoinedToASign)
{
    // Rows with a power or a sign joined to a name check that the name before the sign is still
    // found: x in 5→x^2, and f in Define f^(x)=1. A folder-qualified counter still yields nothing.
    const struct {
        const char *name;
        std::string program;
        Names names;
    } cases[] = {
        {"a counter squared is still the counter", "For x\xB2,1,2\r\n", {"x"}},
        {"a power after a stored name", "5" + sto + "x^2\r\n", {"x"}},
        {"an inverse function is built in", "5" + sto + "cos\xB4\r\n", {}},
        {"a folder-qualified counter", "For main\\i,1,2\r\n", {}},
        {"a defined name before a sign", "Define f^(x)=1\r\n", {"f"}},
        {"an instruction word joined to a sign", "Input\xB2 \"a\",v\r\n", {"v"}},
    };
    // Comparing whole vectors here also proves that nothing extra, such as the sign's code, is
    // returned as a name.
    for (const auto &c : cases)
        EXPECT_EQ(assignedVariables(c.program), c.names) << c.name;
}

// The expected position is the offset just past the line break that ends the first line which,
// with its spaces removed and case ignored, is exactly prgm or func. For example, "()\r\nprgm\r\n"
// is 2+2+4+2 = 10 codes. "(x)\r\n" (5 codes) plus "  F u N c \r\n" (12 codes) gives 17.
TEST(DeclarationPosition, StartOfTheLineAfterPrgmOrFunc)
{
    const struct {
        const char *name;
        const char *program;
        // std::nullopt is expected when no such line exists or when the keyword line has nothing
        // after it, as in "()\r\nprgm" and the empty text.
        std::optional<int> position;
    } cases[] = {
        {"new program template", "()\r\nprgm\r\n\r\nendprgm", 10},
        {"parameters on the first line", "(a,b)\r\nPrgm\r\nendprgm", 13},
        {"function, any case, spaces ignored", "(x)\r\n  F u N c \r\nendfunc", 17},
        {"first of several", "()\r\nfunc\r\nprgm\r\n", 10},
        {"a longer word is not the keyword", "()\r\nprgms\r\nprogram\r\n", std::nullopt},
        {"keyword on the last line has no line after it", "()\r\nprgm", std::nullopt},
        {"keyword on the first line", "Prgm\r\nEndPrgm", 6},
        {"empty text", "", std::nullopt},
    };
    // "prgms" and "program" show that the line must equal the keyword, not merely start with it.
    for (const auto &c : cases)
        EXPECT_EQ(declarationPosition(c.program), c.position) << c.name;
}

// For both kinds, the assigned names x and y are joined with ", " after the instruction word, and
// the line ends with \r\n. Success leaves the notice empty.
TEST(Declaration, LocalAndDelvarLines)
{
    const std::string program = "()\r\nprgm\r\n5" + sto + "x\r\nInput \"Value\",y\r\nendprgm";
    const struct {
        DeclarationKind kind;
        const char *line;
    } cases[] = {
        {DeclarationKind::Local, "Local x, y\r\n"},
        {DeclarationKind::Delvar, "Delvar x, y\r\n"},
    };
    for (const auto &c : cases) {
        const DeclarationOutcome outcome = declarationFor(c.kind, program);
        ASSERT_TRUE(outcome.declaration) << c.line;
        EXPECT_EQ(outcome.declaration->line, c.line);
        // The declaration goes at declarationPosition of the same program: "()\r\nprgm\r\n" is 10
        // codes.
        EXPECT_EQ(outcome.declaration->position, 10);
        EXPECT_TRUE(outcome.notice.empty());
    }
}

// The parameter a is left out, so only b is declared. The position 11 is the length of
// "(a)\r\nPrgm\r\n".
TEST(Declaration, GoesRightAfterThePrgmLine)
{
    const std::string program = "(a)\r\nPrgm\r\na" + sto + "b\r\nEndPrgm";
    const DeclarationOutcome outcome = declarationFor(DeclarationKind::Local, program);
    ASSERT_TRUE(outcome.declaration);
    EXPECT_EQ(outcome.declaration->line, "Local b\r\n");
    EXPECT_EQ(outcome.declaration->position, 11);
}

// A failed outcome has no declaration and a non-empty notice that says why. A program with a Prgm
// line but no assignment gets kNoAssignmentMessage. A program with an assignment but no Prgm line
// gets kNoProgramLineMessage.
TEST(Declaration, NothingToInsertIsExplained)
{
    const struct {
        const char *name;
        std::string program;
        std::string_view notice;
    } cases[] = {
        {"no assignment", "()\r\nprgm\r\n\r\nendprgm", kNoAssignmentMessage},
        {"no Prgm line", "1" + sto + "x\r\nDisp x", kNoProgramLineMessage},
    };
    for (const auto &c : cases) {
        const DeclarationOutcome outcome = declarationFor(DeclarationKind::Delvar, c.program);
        EXPECT_FALSE(outcome.declaration) << c.name;
        EXPECT_EQ(outcome.notice, c.notice) << c.name;
        // Checking for emptiness as well means a notice constant that is itself empty cannot pass
        // by matching an empty default.
        EXPECT_FALSE(outcome.notice.empty()) << c.name;
    }
}

} // namespace
} // namespace qarmel
