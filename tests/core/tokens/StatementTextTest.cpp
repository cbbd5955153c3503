// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/Detokenizer.h"
#include "tests/core/tokens/TokenEncoder.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

using namespace test;

// Checks that detokenize turns whole program bodies built from TokenEncoder pieces back into the
// text those pieces print as. Each case lists its pieces in reading order. body() stores them
// last-first behind an empty parameter list, and textOf joins their texts after the "()" parameter
// line. So a case passes only when the reader restores the reading order, each separator and each
// indent. The second test adds parameters, a Func:…:EndFunc body on one line, a bare expression
// that reads back as a Func … EndFunc block, and Define with a function as its value.
const Piece kPrgm = command(0x19, "Prgm");
const Piece kEndPrgm = command(0x12, "EndPrgm");
// var gives each of these letters one byte (x, for example, is 0x02 + ('x' - 'r') = 0x08), so they
// are the cheapest leaves for building statements.
const Expr a = var('a'), b = var('b'), i = var('i'), x = var('x');

// Each block form in a program of its own: the lines in reading order, each with its separator.
TEST(StatementText, EveryBlockFormReadsAsItsLines)
{
    // An indent of 0 stores a 0 byte before 0xE8 and prints a bare "\r\n", so this one piece can
    // sit between any two lines.
    const Piece nl = newline();
    // what only labels a failing case in the test output; pieces are in reading order, exactly as
    // textOf joins them.
    const struct {
        const char *what;
        std::vector<Piece> pieces;
    } cases[] = {
        {"one-statement If",
         {kPrgm, nl, command(0x3A, "If", {lt(a, num(3))}), newline(2), statement(store(num(1), a)), nl, kEndPrgm}},
        {"If Then Else EndIf",
         {kPrgm,
          nl,
          {eq(a, num(1)).bytes + "\x3B\xE4", "If a=1 Then"},
          newline(1),
          command(0x7A, "Disp", {a}, true),
          nl,
          command(0x0B, "Else"),
          nl,
          command(0x7A, "Disp", {b}, true),
          nl,
          command(0x10, "EndIf"),
          nl,
          kEndPrgm}},
        // As real calculator files store it: the one tag is the whole ElseIf … Then line.
        {"ElseIf Then",
         {kPrgm,
          nl,
          {a.bytes + "\x3B\xE4", "If a Then"},
          nl,
          {command(0x39, "ElseIf", {b}).bytes, "ElseIf b Then"},
          nl,
          command(0x10, "EndIf"),
          nl,
          kEndPrgm}},
        {"For EndFor",
         {kPrgm, nl, command(0x74, "For", {i, num(1), num(10), num(2)}, true), nl, command(0x07, "Cycle", {}, false, 2),
          nl, command(0x0E, "EndFor", {}, false, 2), nl, kEndPrgm}},
        {"While EndWhile Exit",
         {kPrgm, nl, command(0x3D, "While", {lt(i, num(5))}), nl, command(0x16, "Exit", {}, false, 2), nl,
          command(0x15, "EndWhile", {}, false, 2), nl, kEndPrgm}},
        {"Loop EndLoop", {kPrgm, nl, command(0x18, "Loop"), nl, command(0x11, "EndLoop", {}, false, 2), nl, kEndPrgm}},
        {"Try Else EndTry without displacement",
         {kPrgm, nl, command(0x1F, "Try"), nl, command(0x87, "Else"), nl, command(0x14, "EndTry"), nl, kEndPrgm}},
        {"EndTry with displacement",
         {kPrgm, nl, command(0x1F, "Try"), nl, command(0x14, "EndTry", {}, false, 2), nl, kEndPrgm}},
        {"Dialog",
         {kPrgm, nl, command(0x08, "Dialog"), nl, command(0x56, "Title", {str("Hi")}, true), nl,
          command(0x62, "Text", {str("t")}, true), nl, command(0x43, "Request", {str("n"), name("nm")}), nl,
          command(0x4C, "DropDown", {str("c"), list({str("x"), str("y")}), var('c')}, true), nl,
          command(0x0D, "EndDlog"), nl, kEndPrgm}},
        {"Toolbar",
         {kPrgm, nl, command(0x1D, "Toolbar"), nl, command(0x56, "Title", {str("F1"), name("l1")}, true), nl,
          command(0x57, "Item", {str("go"), name("l2")}, true), nl, command(0x13, "EndTBar"), nl, kEndPrgm}},
        {"Custom",
         {kPrgm, nl, command(0x06, "Custom"), nl, command(0x57, "Item", {str("a")}, true), nl,
          command(0x0C, "EndCustm"), nl, kEndPrgm}},
        {"Lbl Goto",
         {kPrgm, nl, command(0x30, "Lbl", {name("top")}), colon(), command(0x2F, "Goto", {name("top")}), nl, kEndPrgm}},
        {"Local and Disp",
         {kPrgm, nl, command(0x7D, "Local", {a, name("total")}, true), colon(1), command(0x7A, "Disp", {}, true), nl,
          kEndPrgm}},
        {"comments",
         {kPrgm,
          nl,
          comment(" note"),
          nl,
          statement(a),
          {comment("after").bytes, " \xA9"
                                   "after"},
          nl,
          kEndPrgm}},
        {"empty lines and indents", {kPrgm, nl, nl, newline(4), statement(a), nl, kEndPrgm}},
        {"program call",
         {kPrgm, nl, statement(call(name("sub1"), {a, num(2)})), nl, statement(call(name("go"), {})), nl, kEndPrgm}},
        {"Return and Pause",
         {kPrgm, nl, command(0x51, "Pause", {}, true), nl, command(0x52, "Return", {a}, true), nl, kEndPrgm}},
        {"Output without END_TAG", {kPrgm, nl, command(0x4D, "Output", {num(1), num(2), str("s")}), nl, kEndPrgm}},
        {"Output with END_TAG", {kPrgm, nl, command(0x4D, "Output", {num(1), num(2), str("s")}, true), nl, kEndPrgm}},
    };
    // body() adds no parameters here, so every expected text begins with the "()" line before
    // Prgm.
    for (const auto &c : cases)
        EXPECT_EQ(detokenize(body(c.pieces)), textOf(c.pieces)) << c.what;
}

// Parameters passed to body() go after END_TAG, the first one highest, and must come back as the
// parenthesised list on the first line. A name such as first reads there just like a one-letter
// variable.
TEST(StatementText, FunctionsAndParameters)
{
    const Piece func = command(0x17, "Func");
    const Piece endFunc = command(0x0F, "EndFunc");
    // Return carries its operand with an END_TAG tail, as the Return line in the first test does.
    const std::vector<Piece> multiLine = {func, newline(), command(0x52, "Return", {add(x, var('y'))}, true), newline(),
                                          endFunc};
    // textOf's second argument replaces "()", so the expected text is "(x,y)\r\nFunc\r\nReturn
    // x+y\r\nEndFunc".
    EXPECT_EQ(detokenize(body(multiLine, {x, var('y')})), textOf(multiLine, "(x,y)"));
    EXPECT_EQ(detokenize(body(multiLine, {name("first"), x})), textOf(multiLine, "(first,x)"));

    // A body the calculator stores on one line: Func:…:EndFunc.
    const std::vector<Piece> colonLine = {func, colon(), command(0x52, "Return", {x}, true), colon(), endFunc};
    // colon() with 0 spaces prints a bare ":", so the whole body after the parameter line is one
    // line.
    EXPECT_EQ(detokenize(body(colonLine, {x})), "(x)\r\nFunc:Return x:EndFunc");

    // One expression, stored without a Func line, reads back as the same function.
    EXPECT_EQ(detokenize(body({statement(pow(x, num(2)))}, {x})), "(x)\r\nFunc\r\nx^2\r\nEndFunc");

    // Define with a multi-line function as its value: the Func … EndFunc run follows the =.
    const std::vector<Piece> define = {
        kPrgm,        newline(), {func.bytes + call(var('f'), {x}).bytes + "\x86\xE4", "Define f(x)="},
        {"", "Func"}, newline(), command(0x52, "Return", {x}, true),
        newline(),    endFunc,   newline(),
        kEndPrgm};
    std::vector<Piece> stored = define;
    stored[3].bytes.clear();
    // The Define line's bytes hold the Func code below f(x), and the reader prints "Func" right
    // after the "=", then reads on through the following lines up to EndFunc.
    EXPECT_EQ(detokenize(body(stored)), "()\r\nPrgm\r\nDefine f(x)=Func\r\nReturn x\r\nEndFunc\r\nEndPrgm");
    // With a plain expression as its value, the Define line is one piece, and its text is exactly
    // what textOf joins.
    const std::vector<Piece> oneLine = {
        kPrgm,
        newline(),
        {pow(x, num(2)).bytes + call(var('f'), {x}).bytes + "\x86\xE4", "Define f(x)=x^2"},
        newline(),
        kEndPrgm};
    // Here the expected text can come from textOf, since no Func run has to be added after the
    // "=".
    EXPECT_EQ(detokenize(body(oneLine)), textOf(oneLine));
}

} // namespace
} // namespace qarmel
