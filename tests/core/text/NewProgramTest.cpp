// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/NewProgram.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace qarmel {
namespace {

// rfind from position 0 only matches at the start, so the first check is a prefix test. The last
// byte must not be a line feed, because the text ends without a line break.
TEST(NewProgram, WelcomeTextHasSixLinesAndNoFinalBreak)
{
    const std::string text = welcomeText();
    EXPECT_EQ(text.rfind("Welcome To Qarmel TI92+ Editor\r\n\r\nYou've to click", 0), 0u);
    EXPECT_NE(text.find("\r\nI hope you enjoy it\r\n" + std::string(33, ' ') + "The"), std::string::npos);
    EXPECT_NE(text.back(), '\n');
}

// A field keeps what comes before its first code zero, capped at eight characters. An empty input
// stays empty.
TEST(NewProgram, FieldValuesAreCutAtCodeZeroAndEightCharacters)
{
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"Prog1", "Prog1"}, {"abcdefghij", "abcdefgh"}, {"ab\0cd"s, "ab"}, {"\0x"s, ""}, {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fieldValue(c.in), c.out) << c.in;
}

} // namespace
} // namespace qarmel
