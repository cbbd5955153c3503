// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/MatchFinder.h"

#include "core/search/WordBoundary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

using namespace std::string_literals;

// For every code from 1 to 255, "w" is a whole word only when the code before it is in before, or
// the code after it is in after. The two lists differ: opening brackets may only come before the
// word and closing ones only after it.
TEST(WordBoundary, OnlyTheListedCharactersBoundAWord)
{
    const std::string before = " \n\r(.,;:[{";
    const std::string after = " \r\n).,;:]}";
    for (int c = 1; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        EXPECT_EQ(isWholeWord(ch + "w "s, 1, 1), before.find(ch) != std::string::npos) << "before: " << c;
        EXPECT_EQ(isWholeWord(" w"s + ch, 1, 1), after.find(ch) != std::string::npos) << "after: " << c;
    }
}

// Position 0 and the text's end count as boundaries, so "w" alone is whole. In "wx", the x after w
// makes it part of a longer word.
TEST(WordBoundary, TheTextsEndsAreBoundaries)
{
    EXPECT_TRUE(isWholeWord("w", 0, 1));
    EXPECT_TRUE(isWholeWord("w x", 0, 1));
    EXPECT_TRUE(isWholeWord("x w", 2, 1));
    EXPECT_FALSE(isWholeWord("wx", 0, 1));
}

// In tpl, x is at 15: "()\r\nprgm\r\n" takes 10 codes and "Disp " 5 more. Searching from 5 for
// prgm reaches only the one in "endprgm", which a d precedes, so none is found. In "xx x", the
// word search rejects offsets 0 and 1 and accepts 3.
TEST(MatchFinder, FindsTheFirstMatchFromAnOffset)
{
    const std::string tpl = "()\r\nprgm\r\nDisp x\r\nendprgm";
    const struct {
        const char *name;
        std::string program;
        SearchQuery query;
        std::size_t from;
        int expected; // -1: none
    } cases[] = {
        {"plain", "ab ab", {"ab"}, 0, 0},
        {"plain from inside the first", "ab ab", {"ab"}, 1, 3},
        {"offset past the end", "ab", {"ab"}, 5, -1},
        {"match cut by the end", "ab a", {"ab"}, 1, -1},
        {"empty query", "ab", {""}, 0, -1},
        {"empty program", "", {"a"}, 0, -1},
        {"ignoring case", "xABc", {"abC"}, 0, 1},
        {"case-sensitive", "Abc abc ABC", {"ABC", true}, 0, 8},
        {"case-sensitive misses", "abc", {"ABC", true}, 0, -1},
        {"line breaks match", "a\r\nb", {"\r\nb"}, 0, 1},
        {"word after a space, before a carriage return", tpl, {"x", false, true}, 0, 15},
        {"word after a line feed", tpl, {"prgm", false, true}, 0, 4},
        {"word inside another and ending the text", tpl, {"prgm", false, true}, 5, -1},
        {"word at the start", "x+1 x", {"x", false, true}, 0, 4},
        {"word alone", "x", {"x", false, true}, 0, 0},
        {"word starting and ending the text", "x y", {"y", false, true}, 0, 2},
        {"word between equals and the ends", "a=b", {"a", false, true}, 0, -1},
        {"other side of equals", "a=b", {"b", false, true}, 0, -1},
        {"store arrow is no boundary", "1\x16x", {"x", false, true}, 0, -1},
        {"brackets", "l[x]", {"x", false, true}, 0, 2},
        {"opening parenthesis after is no boundary", "(x(", {"x", false, true}, 0, -1},
        {"word ignoring case", "Disp X", {"x", false, true}, 0, 5},
        {"word skips a part then finds", "xx x", {"x", false, true}, 0, 3},
    };
    // A found match's length must equal the query's length, since matching never stretches or
    // shrinks the text.
    for (const auto &c : cases) {
        const auto match = findMatch(c.program, c.query, c.from);
        EXPECT_EQ(match ? match->start : -1, c.expected) << c.name;
        if (match) {
            EXPECT_EQ(match->length, static_cast<int>(c.query.text.size())) << c.name;
        }
    }
}

// The walk moves one code past each match start, so "aa" in "aaaa" is found at 0, 1 and 2,
// overlapping. In "x xx x", the word search keeps only 0 and 5. An empty query yields nothing.
TEST(MatchFinder, AllMatchesListsWhatTheWalkVisits)
{
    const struct {
        std::string program;
        SearchQuery query;
        std::vector<int> starts;
    } cases[] = {
        {"aaaa", {"aa"}, {0, 1, 2}},
        {"x xx x", {"x", false, true}, {0, 5}},
        {"Ab aB", {"ab"}, {0, 3}},
        {"ab", {""}, {}},
    };
    for (const auto &c : cases) {
        std::vector<int> starts;
        for (const Match &m : allMatches(c.program, c.query))
            starts.push_back(m.start);
        EXPECT_EQ(starts, c.starts) << c.program;
    }
}

TEST(MatchFinder, ExcerptsFindWhatTheWholeTextHas)
{
    // The program's indices are: x at 0, 2, 3, 5, 7 and 10, '=' at 6, and \r\n at 8–9, for 11
    // codes. As whole words, x is found only at 0 and 10, since 2 and 3 touch each other, 5 is
    // followed by '=' and 7 follows '='.
    const std::string program = "x xx x=x\r\nx";
    const struct {
        const char *name;
        std::size_t start;
        std::size_t length;
        SearchQuery query;
        std::size_t limit;
        std::vector<int> starts;
    } cases[] = {
        {"the whole text", 0, program.size(), {"x", false, true}, 99, {0, 10}},
        {"a word at a cut edge is left out", 0, 1, {"x", false, true}, 99, {}},
        {"a cut inside a word hides it", 3, 3, {"x", false, true}, 99, {}},
        {"a plain match at a cut edge is left out too", 8, 3, {"\r\nx"}, 99, {}},
        {"one character more makes it whole", 7, 4, {"\r\nx"}, 99, {8}},
        {"the text's end is no cut", 9, 2, {"x", false, true}, 99, {10}},
        {"plain matches inside", 1, 6, {"x"}, 99, {2, 3, 5}},
        {"limit", 0, program.size(), {"x"}, 2, {0, 2}},
    };
    // Each excerpt is a substring passed with its start and the full text's size. Results use
    // whole-text offsets. A match touching a cut edge is dropped, even a plain one, as the row
    // starting at 8 shows. An edge that is the text's real end is no cut, so the row 9,2 keeps 10.
    // The limit 2 keeps the first two of 0, 2, 3, 5, 7 and 10.
    for (const auto &c : cases) {
        std::vector<int> starts;
        for (const Match &m : matchesInExcerpt(std::string_view(program).substr(c.start, c.length), c.start,
                                               program.size(), c.query, c.limit))
            starts.push_back(m.start);
        EXPECT_EQ(starts, c.starts) << c.name;
    }
}

} // namespace
} // namespace qarmel
