// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/ReplaceAll.h"

#include <gtest/gtest.h>

#include <string>

namespace qarmel {
namespace {

using namespace std::string_literals;

// Each case runs replaceAll once. Matches are taken left to right without overlap: in "aaaaa" with
// "aa", the matches at 0 and 2 become X, and the last "a" stays. Whole-word checks are made
// against the original program: "x x" becomes "xx xx" with a count of 2. The "s" literal keeps the
// zero byte inside "c\0d", so that case shows the replacement stops at code 0.
TEST(ReplaceAll, ReplacesEveryMatchOnce)
{
    const struct {
        const char *name;
        std::string program;
        SearchQuery query;
        std::string replacement;
        std::string expected;
        int count;
    } cases[] = {
        {"plain", "ab ab", {"ab"}, "X", "X X", 2},
        {"overlaps are skipped", "aaaaa", {"aa"}, "X", "XXa", 2},
        {"ignoring case", "Ab aB", {"ab"}, "c", "c c", 2},
        {"case-sensitive", "Ab ab", {"ab", true}, "c", "Ab c", 1},
        {"whole words only", "x xx x", {"x", false, true}, "y", "y xx y", 2},
        {"words judged before replacing", "x x", {"x", false, true}, "xx", "xx xx", 2},
        {"no match", "a=b", {"a", false, true}, "c", "a=b", 0},
        {"replacement holding the query", "a a", {"a"}, "aa", "aa aa", 2},
        {"empty replacement deletes", "a\r\nb a", {"a"}, "", "\r\nb ", 2},
        {"replacement cut at code 0", "ab", {"b"}, "c\0d"s, "ac", 1},
        {"empty query changes nothing", "ab", {""}, "x", "ab", 0},
    };
    // The name is streamed into each failure, so a broken case names itself.
    for (const auto &c : cases) {
        const ReplaceAllResult result = replaceAll(c.program, c.query, c.replacement);
        EXPECT_EQ(result.program, c.expected) << c.name;
        EXPECT_EQ(result.count, c.count) << c.name;
    }
}

// The count picks the text: 0 gives the end-of-file message, 1 the singular and any larger count
// the plural.
TEST(ReplaceAll, MessageCountsTheReplacements)
{
    EXPECT_EQ(replaceAllMessage(0), "End of File or no Match Found");
    EXPECT_EQ(replaceAllMessage(1), "1 match replaced");
    EXPECT_EQ(replaceAllMessage(12), "12 matches replaced");
}

} // namespace
} // namespace qarmel
