// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/Detokenizer.h"
#include "tests/core/tokens/TokenBytes.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

using test::hex;

// The worked examples of the published facts, bytes in, text out.
TEST(WorkedExamples, WholeBodiesReadAsTheCalculatorShowsThem)
{
    // Each case holds a complete body from its 0xE9 start to the closing 0xDC, and the complete
    // text it must read as, including the parameter line.
    const struct {
        const char *what;
        std::string body;
        std::string text;
    } cases[] = {
        {"empty program (Fargo fork)", hex("E9 12 E4 00 E8 19 E4 E5 00 00 40 DC"), "()\r\nPrgm\r\nEndPrgm"},
        {"one-expression function (tilibs sample)", hex("E9 02 01 1F 08 93 E5 08 00 00 00 DC"),
         "(x)\r\nFunc\r\nx^2\r\nEndFunc"},
        {"constructed program with a loop",
         hex("E9 12 E4 00 E8 00 00 15 E4 00 E8 0B 01 01 1F 8B 0B 80 00 E8 E5 0B 7A E4 00 E8 03 01 1F 0B 85 3D E4"
             " 00 E8 01 01 1F 0B 80 00 E8 E5 0B 7D E4 00 E8 19 E4 E5 00 00 00 DC"),
         "()\r\nPrgm\r\nLocal a\r\n1\x16"
         "a\r\nWhile a<3\r\nDisp a\r\na+1\x16"
         "a\r\nEndWhile\r\nEndPrgm"},
    };
    // detokenize is called directly, so a reader failure throws and fails the test rather than
    // turning into a compared message.
    for (const auto &c : cases)
        EXPECT_EQ(detokenize(c.body), c.text) << c.what;
}

// Single expressions from the same sources, each wrapped by programWithLine as the only line of a
// program.
TEST(WorkedExamples, ExpressionsReadAsTheCalculatorShowsThem)
{
    // expression is hex with spaces in file order: deepest operand first, tag last.
    const struct {
        const char *expression; // hex, file order
        std::string text;
    } cases[] = {
        // tilibs sample
        {"02 01 1F", "2"},
        {"E5 02 01 1F 01 01 1F D9", "{1,2}"},
        {"E5 E5 02 01 1F D9 E5 01 01 1F D9 D9", "[[1][2]]"},
        {"00 61 62 63 00 2D", "\"abc\""},
        // TIGCC top_estack page
        {"0B 0C 8B 0B 8B 0C 8D 0B 0C 8B 0B 0C 8D 8F 8B 0B 80", "a+b+a-b+(a+b)*(a-b)\x16"
                                                               "a"},
        {"E5 E5 04 01 1F 03 01 1F D9 E5 02 01 1F 01 01 1F D9 D9", "[[1,2][3,4]]"},
        {"E5 0D 0C 0B 00 6D 79 5F 66 75 6E 63 00 DA", "my_func(a,b,c)"},
        // Written ∫(ℯ^(x^2),x,1,2) there; ^ groups right to left, so the power needs no parentheses.
        {"E5 02 01 1F 01 01 1F 08 02 01 1F 08 93 25 93 C4", "\xBD(\x96^x^2,x,1,2)"},
        {"E5 0B 00 1F 08 08 01 01 1F 8B 51 BA", "\x8E(\xA8(x+1),x,0,a)"},
        // DevGuide §15.2
        {"08 7A", "\xAD"
                  "x"},
        {"18 76", "n!"},
        {"14 01 1F 77", "20%"},
        {"08 45", "sin(x)"},
        {"00 61 62 63 00 53", "ln(abc)"},
        {"08 53 4B", "abs(ln(x))"},
        {"08 08 53 99", "zeros(ln(x),x)"},
        {"0C 0B A4", "mod(a,b)"},
        {"18 17 A7", "nCr(m,n)"},
        {"0B 0C 8B", "a+b"},
        {"08 09 90", "x.*y"},
        {"24 0A 80", "\x8C\x16z"},
        {"09 08 93", "x^y"},
        {"03 02 89", "r>s"},
        {"0C 0B 83", "a or b"},
        {"0E 0D 81", "c|d"},
        {"E5 D6", "rand()"},
        {"E5 08 46 24 0B D9", "{a,\x8C,tan(x)}"},
        // Entered as [a,b;c,d]; the calculator prints a matrix row by row.
        {"E5 E5 0E 0D D9 E5 0C 0B D9 D9", "[[a,b][c,d]]"},
        {"E5 00 1F 10 DA", "f(0)"},
        {"E5 01 01 20 00 64 64 00 2D 0D 00 70 61 00 DA", "pa(c,\"dd\",\xAD"
                                                         "1)"},
        {"00 68 65 6C 6C 6F 00 2D", "\"hello\""},
        {"40 00 31 41 59 26 53 58 98 23", "3.1415926535898"},
    };
    // Unlike ValueTextTest, this loop has no textOrMessage, so any exception fails the whole test
    // at the first case that throws.
    for (const auto &c : cases) {
        // The hex string itself labels a failing case, since these cases carry no name.
        const std::string text = detokenize(test::programWithLine(hex(c.expression)));
        EXPECT_EQ(text, std::string(test::kProgramHead) + c.text) << c.expression;
    }
}

} // namespace
} // namespace qarmel
