// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/CaseFolding.h"

#include <gtest/gtest.h>

#include <string>

namespace qarmel {
namespace {

// code builds a one-code string from an int, so values above 127 are cast to char and compared as
// single codes.
std::string code(int c)
{
    return std::string(1, static_cast<char>(c));
}

// A Latin capital equals the code 32 above it: A to Z, and the sampled pairs 192–224, 222–254 and
// 209–241. Codes 215 and 223 do not fold, nor do the pairs drawn from 130 to 159. '@'/'`' and
// '['/'{' also sit 32 apart, but they are not letters and do not match.
TEST(CaseFolding, LatinCapitalsFoldAndGreekOnesDoNot)
{
    const struct {
        int a;
        int b;
        bool same;
    } pairs[] = {
        {'A', 'a', true},  {'Z', 'z', true},  {'M', 'm', true},  {'@', '`', false}, {'[', '{', false},
        {192, 224, true},  {222, 254, true},  {209, 241, true},  {215, 247, false}, {223, 255, false},
        {130, 131, false}, {132, 133, false}, {139, 140, false}, {142, 143, false}, {147, 148, false},
        {138, 154, false}, {140, 156, false}, {142, 158, false}, {159, 255, false}, {'a', 'A', true},
    };
    for (const auto &p : pairs)
        EXPECT_EQ(equalIgnoringCase(code(p.a), code(p.b)), p.same) << p.a << " and " << p.b;
}

// Every code below kCodeCount is folded, and exactly 56 must change: the 26 Latin letters plus 30
// more capitals.
TEST(CaseFolding, OnlyTheFiftySixCapitalsChange)
{
    int changed = 0;
    for (int c = 0; c < kCodeCount; ++c)
        changed += foldCase(static_cast<Code>(c)) != c;
    EXPECT_EQ(changed, 26 + 30);
}

// Equal lengths are needed before any folding, so "abc" and "ab" differ, while two empty texts are
// equal.
TEST(CaseFolding, TextsOfDifferentLengthDiffer)
{
    EXPECT_TRUE(equalIgnoringCase("Abc", "aBC"));
    EXPECT_FALSE(equalIgnoringCase("abc", "ab"));
    EXPECT_TRUE(equalIgnoringCase("", ""));
}

} // namespace
} // namespace qarmel
