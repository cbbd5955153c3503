// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchEngine.h"

#include "core/search/FindWindowTexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

// The engine signals an empty find with the end-of-file message and no match.
constexpr int kNone = -1;

struct FindStep {
    SearchQuery query;
    int expected; // start of the selected match, or kNone for the end-of-file message
};

// Reduces a result to where its match starts, so a whole step can be checked with one integer.
int startOf(const FindResult &result)
{
    return result.match ? result.match->start : kNone;
}

// Each case gets a fresh engine, and the engine keeps its place between calls. After a match at s,
// the next Find goes on from s+1, so "aaaa" with "aa" finds 0, 1 and 2. A new text or a change to
// Case or Whole Word restarts at the top. A change that only alters the letter case of the text
// goes on from the last match. Once the end is reached, every further Find reports the end until
// the query changes.
TEST(SearchEngine, WalksAndRestartsByQuery)
{
    // "prgm" also occurs inside "endprgm", but there it is not a whole word, so only offset 4
    // matches.
    const std::string tpl = "()\r\nprgm\r\nDisp x\r\nendprgm";
    const struct {
        const char *name;
        std::string program;
        std::vector<FindStep> steps;
    } cases[] = {
        {"two matches, then the end twice", "ab ab", {{{"ab"}, 0}, {{"ab"}, 3}, {{"ab"}, kNone}, {{"ab"}, kNone}}},
        {"overlapping matches", "aaaa", {{{"aa"}, 0}, {{"aa"}, 1}, {{"aa"}, 2}, {{"aa"}, kNone}}},
        {"ticking Case restarts", "ab ab", {{{"ab"}, 0}, {{"ab", true}, 0}}},
        {"clearing Case restarts", "ab ab", {{{"ab", true}, 0}, {{"ab"}, 0}}},
        {"ticking Whole Word restarts", "ab ab", {{{"ab"}, 0}, {{"ab", false, true}, 0}}},
        {"another text restarts", "ab abc", {{{"ab"}, 0}, {{"abc"}, 3}, {{"ab"}, 0}}},
        {"changing only the case goes on", "abc abc", {{{"abc"}, 0}, {{"ABC"}, 4}}},
        {"also when case-sensitive", "abc ABC abc", {{{"abc", true}, 0}, {{"ABC", true}, 4}, {{"abc", true}, 8}}},
        {"no wrap until the query changes", "ab", {{{"ab"}, 0}, {{"ab"}, kNone}, {{"ab", true}, 0}}},
        {"whole word in the template", tpl, {{{"prgm", false, true}, 4}, {{"prgm", false, true}, kNone}}},
        {"whole word at both ends", "x y", {{{"x", false, true}, 0}, {{"y", false, true}, 2}}},
    };
    for (const auto &c : cases) {
        SearchEngine engine;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            const FindResult result = engine.find(c.program, c.steps[i].query);
            EXPECT_EQ(startOf(result), c.steps[i].expected) << c.name << ", find " << i + 1;
            // A found match always carries an empty message, and a miss carries the end-of-file
            // text.
            EXPECT_EQ(result.message, result.match ? "" : kNoMatchMessage) << c.name;
            if (result.match) {
                // The match length counts the bytes of the query.
                EXPECT_EQ(result.match->length, static_cast<int>(c.steps[i].query.text.size()));
            }
        }
    }
}

// An empty query is refused and does not become the last query. Had it been stored, the next "ab"
// would count as a new query and restart at 0 instead of going on to 3.
TEST(SearchEngine, EmptyFindTextIsRefusedAndForgotten)
{
    SearchEngine engine;
    EXPECT_EQ(startOf(engine.find("ab ab", {"ab"})), 0);
    const FindResult refused = engine.find("ab ab", {""});
    EXPECT_FALSE(refused.match);
    EXPECT_EQ(refused.message, kNoFindTextMessage);
    EXPECT_EQ(startOf(engine.find("ab ab", {"ab"})), 3);
}

// Each Find searches the program passed to it, but the position is kept from earlier calls. After
// the match at 3 in "ab ab", the walk stands beyond the end of "ab", so that shorter text yields
// the end.
TEST(SearchEngine, SeesEditsButKeepsItsPosition)
{
    SearchEngine engine;
    EXPECT_EQ(startOf(engine.find("ab", {"ab"})), 0);
    EXPECT_EQ(startOf(engine.find("ab", {"ab"})), kNone);
    EXPECT_EQ(startOf(engine.find("ab ab", {"ab"})), 3);
    EXPECT_EQ(startOf(engine.find("ab", {"ab"})), kNone) << "position 5 lies past the shorter text";
}

// replaceAt moves the walk to one character before the selection start, or to 0 when the selection
// starts at 0. The next Find can therefore match at the replaced text itself. For example, with
// "ab aX" and a selection at 4, the search starts at 3 and finds "ab" at 3. It also clears a walk
// that had already reached the end.
TEST(SearchEngine, ReplaceMovesTheWalkToTheSelection)
{
    const struct {
        const char *name;
        std::string program;
        int findsBefore; // Finds of "ab" before the Replace
        int selectionStart;
        std::string replaced; // the program after the Replace
        int nextMatch; // start found by the next Find of "ab"
    } cases[] = {
        {"first match", "ab ab", 1, 0, "xy ab", 3},
        {"at offset 0 the walk starts at the top", "ab", 1, 0, "ab", 0},
        {"the replacement is searched", "ab ab", 2, 3, "ab ab", 3},
        {"the walk goes on from the character before the replacement", "ab aX", 1, 4, "ab ab", 3},
        {"after the end of the walk", "ab", 2, 1, "aXb ab", 4},
    };
    for (const auto &c : cases) {
        SearchEngine engine;
        for (int i = 0; i < c.findsBefore; ++i)
            engine.find(c.program, {"ab"});
        engine.replaceAt(c.selectionStart);
        EXPECT_EQ(startOf(engine.find(c.replaced, {"ab"})), c.nextMatch) << c.name;
    }
}

// After forgetLastQuery the same query counts as new, so the walk restarts at 0. The Find after
// that goes on to 3.
TEST(SearchEngine, ForgettingTheLastQueryRestartsTheWalk)
{
    SearchEngine engine;
    EXPECT_EQ(startOf(engine.find("ab ab", {"ab"})), 0);
    engine.forgetLastQuery();
    EXPECT_EQ(startOf(engine.find("ab ab", {"ab"})), 0);
    EXPECT_EQ(startOf(engine.find("ab ab", {"ab"})), 3);
}

} // namespace
} // namespace qarmel
