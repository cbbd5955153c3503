// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/DisplayText.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// In display text, each CR LF pair becomes U+2029. A lone carriage return shows as ↵ and a lone
// line feed as ↴, so fromDisplay can restore the exact bytes. In "\r\r\n" only the last two bytes
// form a pair. Each case also encodes the display back and expects the same program with nothing
// left out.
TEST(DisplayText, LineBreaksBecomeOneSeparatorAndLoneBytesStayVisible)
{
    const struct {
        const char *name;
        std::string program;
        std::u16string display;
    } cases[] = {
        {"empty", "", u""},
        {"template", "()\r\nprgm\r\n\r\nendprgm", u"()\u2029prgm\u2029\u2029endprgm"},
        {"lone carriage return", "a\rb", u"a↵b"},
        {"lone line feed", "a\nb", u"a↴b"},
        {"reversed pair", "\n\r", u"↴↵"},
        {"return before a line break", "\r\r\n", u"↵\u2029"},
        {"store arrow", "5\x16x", u"5→x"},
        {"high codes", "\xA9\xBC\xFF", u"©∂ÿ"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(toDisplay(c.program), c.display) << c.name;
        const EncodedText back = fromDisplay(c.display);
        EXPECT_EQ(back.program, c.program) << c.name;
        // leftOut holds the display characters that had no code and were dropped.
        EXPECT_TRUE(back.leftOut.empty()) << c.name;
    }
}

// Code 0 is not in the string. Every other byte value must come back unchanged from the display
// round trip.
TEST(DisplayText, EveryNonZeroCodeSurvivesTheRoundTrip)
{
    std::string all;
    for (int code = 1; code < 256; ++code)
        all.push_back(static_cast<char>(code));
    EXPECT_EQ(fromDisplay(toDisplay(all)).program, all);
}

// Any of the five spellings of a pasted line break becomes the program's CR LF pair.
TEST(DisplayText, PastedLineBreaksOfEverySpellingBecomeCarriageReturnLineFeed)
{
    const struct {
        const char *name;
        std::u16string pasted;
    } cases[] = {
        {"windows", u"a\r\nb"},
        {"unix", u"a\nb"},
        {"old mac", u"a\rb"},
        {"line separator", u"a\u2028b"},
        {"paragraph separator", u"a\u2029b"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fromDisplay(c.pasted).program, "a\r\nb") << c.name;
}

// Characters with no code are dropped from the program. leftOut lists each of them once, in order
// of first use, so the second € is not repeated.
TEST(DisplayText, CharactersWithoutCodeAreLeftOutAndListedOnce)
{
    const EncodedText encoded = fromDisplay(u"x€y€\tz中");
    EXPECT_EQ(encoded.program, "xyz");
    EXPECT_EQ(encoded.leftOut, u"€\t中");
}

// Each CR LF counts two bytes in the program but one unit on display. Program position 12 lies
// after "()", "prgm" and three breaks, which is 12 bytes. On display that is 2+1+4+1+1 = 9.
TEST(DisplayText, PositionsMapBothWays)
{
    const std::string program = "()\r\nprgm\r\n\r\nendprgm";
    const struct {
        int programPos;
        int displayPos;
    } cases[] = {
        {0, 0}, {2, 2}, {4, 3}, {8, 7}, {10, 8}, {12, 9}, {19, 16},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(displayPosFromProgramPos(program, c.programPos), c.displayPos) << c.programPos;
        EXPECT_EQ(programPosFromDisplayPos(program, c.displayPos), c.programPos) << c.displayPos;
    }
}

// Position 3 falls between the \r and \n of the break, so it maps to the break's start at 2.
// Positions past the end clamp to the display length of 7 or the program length of 8, and
// negatives clamp to 0.
TEST(DisplayText, PositionsInsideOrBeyondTheTextAreSnapped)
{
    const std::string program = "()\r\nprgm";
    EXPECT_EQ(displayPosFromProgramPos(program, 3), 2) << "inside a line break: its start";
    EXPECT_EQ(displayPosFromProgramPos(program, 99), 7) << "beyond the end: the end";
    EXPECT_EQ(displayPosFromProgramPos(program, -1), 0);
    EXPECT_EQ(programPosFromDisplayPos(program, 99), 8);
    EXPECT_EQ(displayPosFromProgramPos("a\rb", 2), 2) << "a lone carriage return counts one";
}

} // namespace
} // namespace qarmel
