#include "text/Insertion.h"

#include "common/Failure.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace qarmel {
namespace {

TEST(Insertion, InsertsWithoutReplacingAndPutsTheCaretAfter)
{
    const struct {
        const char *name;
        std::string program;
        double cursor;
        std::string whatever;
        std::string expected;
        int caret;
    } cases[] = {
        {"middle", "abc", 1, "X", "aXbc", 2},
        {"start", "abc", 0, "XY", "XYabc", 2},
        {"past the end goes to the end", "abc", 99, "X", "abcX", 4},
        {"empty text only moves the caret", "abc", 2, "", "abc", 2},
        {"rounds to nearest", "abc", 1.6, "X", "abXc", 3},
        {"half rounds to even", "abcd", 2.5, "X", "abXcd", 3},
        {"inside a line break goes before it", "a\r\nb", 2, "X", "aX\r\nb", 2},
        {"after a lone carriage return", "a\rb", 2, "X", "a\rXb", 3},
        {"code 0 cuts the text", "ab", 1, "X\0Y"s, "aXb", 2},
        {"leading code 0 inserts nothing", "ab", 1, "\0Y"s, "ab", 1},
        {"into the empty program", "", 0, "()\r\nprgm", "()\r\nprgm", 8},
    };
    for (const auto &c : cases) {
        const InsertionResult result = insertText(c.program, c.cursor, c.whatever);
        EXPECT_EQ(result.program, c.expected) << c.name;
        EXPECT_EQ(result.caret, c.caret) << c.name;
    }
}

TEST(Insertion, NegativePositionFails)
{
    EXPECT_THROW(insertText("abc", -1, "X"), Failure);
    EXPECT_NO_THROW(insertText("abc", -0.4, "X")) << "rounds to 0";
}

TEST(Insertion, CounterCountsALineBreakAsTwo)
{
    EXPECT_EQ(characterCount("()\r\nprgm\r\n\r\nendprgm"), 19);
    EXPECT_EQ(characterCount(""), 0);
}

} // namespace
} // namespace qarmel
