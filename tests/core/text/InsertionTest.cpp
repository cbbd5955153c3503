// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Insertion.h"

#include "core/common/Failure.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace qarmel {
namespace {

// The cursor rounds to the nearest integer, with halves going to the even neighbor (2.5 gives 2).
// It is then capped at the text length. -0.4 rounds to zero and is accepted.
TEST(Insertion, PositionRoundsToTheNearestAndStopsAtTheEnd)
{
    const struct {
        const char *name;
        double cursor;
        int length;
        int expected;
    } cases[] = {
        {"whole", 1, 3, 1},         {"rounds to nearest", 1.6, 3, 2},    {"half rounds to even", 2.5, 4, 2},
        {"past the end", 99, 3, 3}, {"small negative is 0", -0.4, 3, 0}, {"empty text", 0, 0, 0},
    };
    for (const auto &c : cases)
        EXPECT_EQ(roundCursor(c.cursor, c.length), c.expected) << c.name;
}

// A cursor that rounds below zero throws Failure instead of being clamped.
TEST(Insertion, NegativePositionFails)
{
    EXPECT_THROW(roundCursor(-1, 3), Failure);
}

// Position 2 of "a\r\nb" lies between \r and \n, so it moves back to the pair's start at 1. A lone
// \r does not form a pair, so position 2 of "a\rb" stays.
TEST(Insertion, InsideALineBreakMeansItsStart)
{
    EXPECT_EQ(resolveCursor(2, "a\r\nb"), 1);
    EXPECT_EQ(resolveCursor(3, "a\r\nb"), 3);
    EXPECT_EQ(resolveCursor(2, "a\rb"), 2) << "a lone carriage return is no line break";
}

// The "s" literals keep the embedded zero bytes; a plain literal would already end at the first
// one. Only the text before the first code zero is kept.
TEST(Insertion, CodeZeroCutsTheText)
{
    EXPECT_EQ(cutAtCodeZero("X\0Y"s), "X");
    EXPECT_EQ(cutAtCodeZero("\0Y"s), "");
    EXPECT_EQ(cutAtCodeZero("XY"), "XY");
}

} // namespace
} // namespace qarmel
