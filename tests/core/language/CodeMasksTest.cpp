// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/CodeMasks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace qarmel {
namespace {

using Quotes = AnyOf<'"'>;
using Stops = AnyOf<'\x16', ':'>;
using Breaks = AnyOf<'\n'>;

// The masks as a reader going code by code takes them.
std::array<std::uint64_t, 3> masksReadOneByOne(std::string_view text, std::size_t from)
{
    // Bit i of each mask is set when the code at from + i is in that set. Reading stops at
    // kMaskWidth or at the end of the text, so bits past the end stay zero. For "a:" from 0, the
    // Stops mask is 0b10.
    std::array<std::uint64_t, 3> masks{};
    for (std::size_t i = 0; i < kMaskWidth && from + i < text.size(); ++i) {
        masks[0] |= std::uint64_t{Quotes::holds(text[from + i])} << i;
        masks[1] |= std::uint64_t{Stops::holds(text[from + i])} << i;
        masks[2] |= std::uint64_t{Breaks::holds(text[from + i])} << i;
    }
    return masks;
}

// Returns text.size() when no stop lies at or after from, and also when from is already the size.
std::size_t firstReadOneByOne(std::string_view text, std::size_t from)
{
    while (from < text.size() && !Stops::holds(text[from]))
        ++from;
    return from;
}

// Eight codes in all, with ':' twice, so stops come up a quarter of the time and blocks mix stops,
// quotes and line feeds densely.
std::string randomText(std::mt19937 &random, std::size_t size)
{
    const std::string codes = std::string("\"::\n") + '\x16' + "ab ";
    std::string text(size, ' ');
    for (char &c : text)
        c = codes[random() % codes.size()];
    return text;
}

TEST(CodeMasks, AgreeWithAReaderGoingCodeByCode)
{
    std::mt19937 random(7);
    for (int round = 0; round < 500; ++round) {
        const std::string text = randomText(random, random() % 200);
        // from moves on by 1 to 40 each time and can reach text.size() itself, which tests the
        // empty tail.
        for (std::size_t from = 0; from <= text.size(); from += 1 + random() % 40) {
            const auto masks = codeMasks<Quotes, Stops, Breaks>(text, from);
            ASSERT_EQ(masks, masksReadOneByOne(text, from)) << text << " from " << from;
            ASSERT_EQ(firstOf<Stops>(text, from), firstReadOneByOne(text, from)) << text << " from " << from;
        }
    }
}

// Both block functions read from a pointer, so each block is exactly kMaskWidth codes long. For
// the same codes, both paths must give the same three masks.
TEST(CodeMasks, PlainPathAgreesWithTheOneInUse)
{
    std::mt19937 random(11);
    for (int round = 0; round < 500; ++round) {
        const std::string block = randomText(random, kMaskWidth);
        ASSERT_EQ((detail::plainBlockMasks<Quotes, Stops, Breaks>(block.data())),
                  (detail::fullBlockMasks<Quotes, Stops, Breaks>(block.data())))
            << block;
    }
}

// The ':' is placed on either side of the 16-code boundary (15, 16), just after a start other than
// 0, and at the last codes of the 40. With no ':', or starting at the end, firstOf must give the
// text size.
TEST(CodeMasks, FirstOfFindsCodesAroundSixteenCodeSteps)
{
    const std::string filler(40, 'a');
    const struct {
        const char *name;
        std::size_t at; // where the ':' stands
        std::size_t from;
    } cases[] = {
        {"at the start", 0, 0},          {"last of the first step", 15, 0}, {"first of the second step", 16, 0},
        {"after a step's start", 17, 3}, {"among the last codes", 38, 0},   {"the very last code", 39, 20},
    };
    for (const auto &c : cases) {
        std::string text = filler;
        text[c.at] = ':';
        EXPECT_EQ(firstOf<Stops>(text, c.from), c.at) << c.name;
    }
    EXPECT_EQ(firstOf<Stops>(filler, 0), filler.size()) << "none";
    EXPECT_EQ(firstOf<Stops>(filler, filler.size()), filler.size()) << "from the end";
}

} // namespace
} // namespace qarmel
