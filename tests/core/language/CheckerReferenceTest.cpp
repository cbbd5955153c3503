// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Checker.h"
#include "tests/core/language/ReferenceChecker.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace qarmel {
namespace {

// Flattens each diagnostic to "position+length E|W message" on its own line, so a mismatch shows
// up as a readable text difference and the two checkers must also agree on severity; an empty list
// gives the empty string.
std::string describe(const std::vector<Diagnostic> &diagnostics)
{
    std::string text;
    for (const Diagnostic &d : diagnostics)
        text += std::to_string(d.position) + "+" + std::to_string(d.length)
                + (d.severity == Severity::Error ? " E " : " W ") + d.message + "\n";
    return text;
}

// Words, signs and separators from which random programs are drawn: every block word, every kind
// of label, strings and comments (with line feeds inside), brackets, counted built-ins, long names.
const std::vector<std::string> kPieces = {
    "If x Then",
    "If x",
    "ElseIf y Then",
    "ElseIf y",
    "Else",
    "EndIf",
    "Then",
    "For i,1,3",
    "For i",
    "EndFor",
    "While x",
    "EndWhile",
    "Loop",
    "EndLoop",
    "Try",
    "EndTry",
    "Prgm",
    "EndPrgm",
    "Func",
    "EndFunc",
    "Define f(a,b)=Func",
    "Define g()=Prgm",
    "Dialog",
    "EndDlog",
    "Toolbar",
    "EndTBar",
    "Custom",
    "EndCustm",
    "Title \"T\",t",
    "Title \"T\"",
    "Item \"I\",i",
    "Item \"I\"",
    "Lbl a",
    "Lbl A",
    "Lbl t",
    "Lbl i",
    "Goto a",
    "Goto b",
    "goto t",
    "Cycle",
    "Exit",
    "Local a,x",
    "Local b",
    "(a,x)",
    "(",
    ")",
    "[",
    "]",
    "{",
    "}",
    ",",
    ":",
    ":",
    "\r\n",
    "\r\n",
    "\r\n",
    "\n",
    "\r",
    " ",
    "\"s\"",
    "\"open",
    "\"a\nb\"",
    "\xA9 note",
    "\xA9\n:EndIf",
    "sin(1,2)",
    "mid(\"a\",1)",
    "getKey()",
    "Output 1,2",
    "Disp x",
    "x\x16y",
    "abcdefghij",
    "main\\abcdefghij",
    "Text \"a\",b",
    "Request \"r\",v",
    "1+2",
    "EndIf:EndIf",
};

// Draws 0 to 39 pieces (random() % 40) and adds a CRLF or a space after about one piece in three.
// Most pieces are joined with nothing between them, so words fuse, as in "EndIfEndFor", and
// strings or comments left open swallow what follows.
std::string randomProgram(std::mt19937 &random)
{
    std::string program;
    const std::size_t count = random() % 40;
    for (std::size_t i = 0; i < count; ++i) {
        program += kPieces[random() % kPieces.size()];
        if (random() % 3 == 0)
            program += random() % 2 ? "\r\n" : " ";
    }
    return program;
}

// The fixed seed 21 makes every run draw the same 20000 programs, so a failure can be reproduced
// from the program the assertion prints.
TEST(CheckerReference, AgreesOnRandomPrograms)
{
    std::mt19937 random(21);
    for (int round = 0; round < 20000; ++round) {
        const std::string program = randomProgram(random);
        // ASSERT stops at the first program where the two checkers disagree, so the output shows
        // only that program and not thousands of follow-on failures.
        ASSERT_EQ(describe(check(program)), describe(reference::check(program))) << program;
    }
}

} // namespace
} // namespace qarmel
