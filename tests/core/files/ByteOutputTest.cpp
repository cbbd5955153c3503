// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/ByteOutput.h"

#include "core/common/Failure.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// Each listed character must give its code, and glyphOf followed by stb must give back every code
// from 0 up to kCodeCount, so over the whole code range stb undoes glyphOf.
TEST(Stb, GivesTheCodeOfEveryCharacterShown)
{
    const struct {
        char16_t character;
        int code;
    } cases[] = {{glyphOf(0), 0}, {u'A', 65}, {u'\\', 92}, {u'\u2192', 22}, {u'\u00A9', 169}, {glyphOf(255), 255}};
    for (const auto &c : cases)
        EXPECT_EQ(stb(c.character), c.code) << c.code;
    for (int code = 0; code < kCodeCount; ++code)
        EXPECT_EQ(stb(glyphOf(static_cast<Code>(code))), code);
}

// A lone carriage return counts as a character without a code, like the two others. stb must throw
// a Failure whose text is exactly "Overflow", and reaching ADD_FAILURE means it returned a value
// instead.
TEST(Stb, FailsWithOverflowForACharacterWithoutCode)
{
    for (const char16_t character : {u'\u20AC', u'\r', u'\u4E2D'}) {
        try {
            stb(character);
            ADD_FAILURE() << "no failure for " << static_cast<int>(character);
        } catch (const Failure &failure) {
            EXPECT_STREQ(failure.what(), "Overflow");
        }
    }
}

TEST(ByteOutput, OutPosCountsEveryByteWrittenWithoutALimit)
{
    ByteOutput out;
    EXPECT_EQ(out.OutPos(), 0u);
    for (int i = 0; i < 100; ++i)
        out.pout(static_cast<Code>(i));
    EXPECT_EQ(out.OutPos(), 100u);
    // The count goes on past 40,000 bytes in one call: 100 single codes plus 40,000 bytes give
    // 40,100. Byte 99 still holds the last single code written.
    out.pout(std::string(40'000, 'x'));
    EXPECT_EQ(out.OutPos(), 40'100u);
    EXPECT_EQ(static_cast<Code>(out.bytes()[99]), 99);
    EXPECT_EQ(ByteOutput().OutPos(), 0u);
}

} // namespace
} // namespace qarmel
