/*
 * Covers the flat index of every pad's commands and the search over it. The tests check the total
 * count and the first and last entries, the ranking of matches for case-insensitive queries, and
 * that a found entry carries the command's insert text, caret offset and action.
 */
#include "core/pads/CommandIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

// Reduces a search hit to pad title and caption, so whole result lists compare with ==.
struct Found {
    std::string pad;
    std::string caption;

    bool operator==(const Found &) const = default;
};

// Lets gtest print a Found as pad/caption when an expectation fails.
std::ostream &operator<<(std::ostream &out, const Found &f)
{
    return out << f.pad << "/" << f.caption;
}

// Keeps the order searchCommands returns, since the ranking test compares lists element by
// element.
std::vector<Found> search(std::string_view query)
{
    std::vector<Found> found;
    for (const IndexedCommand &entry : searchCommands(query))
        found.push_back({std::string(entry.pad), std::string(entry.command.caption)});
    return found;
}

// 17 + 12 + 15 + 16 + 12 + 32 + 23 + 20 = 147. The first entry is Algebra's Solve and the last is
// the Misc pad's ZoomTrig.
TEST(CommandIndex, HoldsEveryPadsCommands)
{
    // 17 + 12 + 15 + 16 + 12 catalog functions, 30 + 2 Programming, 23 Mode, 20 Misc.
    EXPECT_EQ(allCommands().size(), 147u);
    const auto &first = allCommands().front();
    EXPECT_EQ(first.pad, "Algebra");
    EXPECT_EQ(first.command.text, "Solve(");
    EXPECT_EQ(allCommands().back().command.text, "ZoomTrig\r\n");
}

// Within a rank, entries keep index order. For "sum", List's "sum" is a prefix match and comes
// first. The Calculus caption comes before "cumSum" because Calculus is indexed before List.
// "transpose" and "merge" match only tooltips. An empty query finds nothing.
TEST(CommandIndex, CaptionPrefixesComeFirstThenCaptionsThenTooltips)
{
    const struct {
        const char *query;
        std::vector<Found> found;
    } cases[] = {
        {"zoomst", {{"Misc. Commands", "ZoomSto"}, {"Misc. Commands", "ZoomStd"}}},
        {"SOLVE", {{"Algebra", "Solve"}, {"Algebra", "nSolve"}, {"Algebra", "cSolve"}, {"Calculus", "deSolve"}}},
        {"transpose", {{"Matrix", "\x99"}}},
        {"local", {{"Programming", "Local"}, {"Programming", "Local All Variable"}}},
        {"sum", {{"List", "sum"}, {"Calculus", "\x8E( Sum"}, {"List", "cumSum"}}},
        {"eigen", {{"Matrix", "eigVL"}, {"Matrix", "eigVC"}}},
        {"merge", {{"Matrix", "augument"}}},
        {"no such command", {}},
        {"", {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(search(c.query), c.found) << c.query;
}

TEST(CommandIndex, FoundEntryCarriesWhatItsClickInserts)
{
    const auto found = searchCommands("getkey");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].command.text, "getKey()\x16");
    // 7 is the length of "getKey(", the text before the closing bracket.
    EXPECT_EQ(found[0].command.caretOffset, 7);

    const auto popUp = searchCommands("popup");
    ASSERT_FALSE(popUp.empty());
    // The PopUp entry keeps its builder action instead of inserting text.
    EXPECT_EQ(popUp[0].command.action, PadAction::BuildPopUp);

    const auto polar = searchCommands("polar");
    // Two Mode pad calls match "polar", and they are returned in index order.
    ASSERT_EQ(polar.size(), 2u);
    EXPECT_EQ(polar[0].command.text, R"(setmode("Graph","POLAR"))");
    EXPECT_EQ(polar[1].command.text, R"(setmode("Complex Format","POLAR"))");
}

} // namespace
} // namespace qarmel
