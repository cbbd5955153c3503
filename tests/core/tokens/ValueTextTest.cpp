// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/Detokenizer.h"
#include "tests/core/tokens/TokenBytes.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

using test::hex;

// Checks, case by case, that single expressions print as the calculator shows them. Each hex
// expression, in file order, becomes the only line after Prgm through programWithLine.
// textOrMessage turns a reader failure into its message, so a refused case shows up as a text
// mismatch named by what instead of stopping the loop. The cases run from integers of one to
// eleven bytes through fractions, floats, binary and hexadecimal forms, system variables, strings,
// constants, subscripts and conversions to a transpose.
TEST(ValueText, NumbersNamesAndSpecialFormsPrintAsTheCalculatorShowsThem)
{
    // expression is hex with spaces, and hex() turns it into bytes. text is the expected line
    // without the program head.
    const struct {
        const char *what;
        const char *expression; // hex, file order
        std::string text;
    } cases[] = {
        {"zero", "00 1F", "0"},
        {"two bytes", "39 30 02 1F", "12345"},
        {"negative", "2A 01 20",
         "\xAD"
         "42"},
        {"eleven bytes", "00 00 00 00 00 00 00 00 00 00 01 0B 1F", "1208925819614629174706176"},
        {"fraction", "03 01 02 01 21", "2/3"},
        {"negative fraction", "03 01 01 01 22",
         "\xAD"
         "1/3"},
        {"whole float", "40 00 30 00 00 00 00 00 00 23", "3."},
        {"small float", "3F FD 12 50 00 00 00 00 00 23", ".00125"},
        {"negative float", "C0 01 25 00 00 00 00 00 00 23",
         "\xAD"
         "25."},
        {"large float", "40 14 15 00 00 00 00 00 00 23",
         "1.5\x95"
         "20"},
        {"tiny float", "3F F0 70 00 00 00 00 00 00 23",
         "7.\x95\xAD"
         "16"},
        {"float zero", "00 00 00 00 00 00 00 00 00 23", "0."},
        {"binary", "05 01 1F 2B E3", "0b101"},
        {"hexadecimal", "FF 01 02 1F 2C E3", "0h1FF"},
        {"arbitrary real", "01 1D", "@1"},
        {"arbitrary integer", "02 1E", "@n2"},
        {"system variable", "27 1C", "xmax"},
        {"mean of x", "01 1C", "\x9A"},
        {"string with a line break", "00 61 0D 62 00 2D", "\"a\r\nb\""},
        {"theta name", "00 88 00", "\x88"},
        {"constants", "E5 2C 2B 2A 28 26 25 24 D9", "{\x8C,\x96,\x97,\xBE,undef,false,true}"},
        {"subscript", "E5 02 01 1F 00 6C 31 00 D5", "l1[2]"},
        {"matrix element", "E5 03 01 1F 02 01 1F 00 6D 00 D5", "m[2,3]"},
        {"degrees minutes seconds", "E5 1E 01 1F 0A 01 1F 2D 01 1F CD",
         "45\xB0"
         "10'30\""},
        {"complex", "03 01 1F 02 01 1F 9D", "3+2*\x97"},
        {"polar vector", "E5 E5 08 03 01 1F D9 D9 7B", "[3,\x9Fx]"},
        {"polar complex", "02 01 1F 08 26 E3", "(2\x9Fx)"},
        {"conversion of a sum", "0B 08 8B 16 E3",
         "a+x\x12"
         "DMS"},
        {"sum of a conversion", "0B 16 E3 08 8B",
         "(a\x12"
         "DMS)+x"},
        {"unit conversion", "08 00 5F 6D 00 8F 00 5F 66 74 00 05 E3", "x*_m\x12_ft"},
        {"inverse sine", "08 3C", "sin\xB4(x)"},
        {"square root", "08 09 8B 51", "\xA8(x+y)"},
        {"indirection", "00 61 62 00 2D 01 E3", "#\"ab\""},
        {"vertical augment", "0C 0B 35 E3", "augment(a;b)"},
        {"setMode", "E5 00 31 00 2D 00 46 00 2D 11 E3", "setMode(\"F\",\"1\")"},
        {"parameter reference", "08 F0", "x"},
        {"prime call", "08 10 F2", "f'(x)"},
        {"transpose", "00 6D 00 75", "m\x99"},
    };
    // In "two bytes", magnitude stores 12345 = 0x3039 low byte first (39 30), then its length 02,
    // then the 1F tag.
    for (const auto &c : cases) {
        // The expected string is kProgramHead followed by the case text, because programWithLine
        // always wraps the expression as () / Prgm / expression.
        const std::string text = test::textOrMessage(test::programWithLine(hex(c.expression)));
        EXPECT_EQ(text, std::string(test::kProgramHead) + c.text) << c.what;
    }
}

} // namespace
} // namespace qarmel
