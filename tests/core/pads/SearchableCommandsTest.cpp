// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/SearchableCommands.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace qarmel {
namespace {

// Found reduces a search hit to its pad title and caption. The defaulted == lets whole result
// vectors be compared.
struct Found {
    std::string pad;
    std::string caption;

    bool operator==(const Found &) const = default;
};

// Printing pad/caption makes gtest show failing Found vectors readably.
std::ostream &operator<<(std::ostream &out, const Found &f)
{
    return out << f.pad << "/" << f.caption;
}

// Strings are copied out of each entry, so the result outlives the searched entries.
std::vector<Found> search(std::string_view query)
{
    std::vector<Found> found;
    for (const SearchableCommand &entry : searchCommands(query))
        found.push_back({std::string(entry.pad), std::string(entry.command.caption)});
    return found;
}

// Pad entries come first, in pad order: 17+12+15+16+12 = 72 catalog entries, then 32 Programming,
// 23 Mode and 20 Misc, for 147 in all. Index 146 is the last Misc command, ZoomTrig. Index 147 is
// the first built-in with an empty pad.
TEST(SearchableCommands, HoldsEveryPadsCommandsThenEveryOtherBuiltIn)
{
    // 17 + 12 + 15 + 16 + 12 catalog functions, 30 + 2 Programming, 23 Mode, 20 Misc.
    constexpr std::size_t kPadEntries = 147;
    const auto list = searchableCommands();
    const auto first = list.front();
    EXPECT_EQ(first.pad, "Algebra");
    EXPECT_EQ(first.command.text, "Solve(");
    EXPECT_EQ(list[kPadEntries - 1].command.text, "ZoomTrig\r\n");
    EXPECT_EQ(list[kPadEntries].pad, "");
    // Each built-in is there: as the pad entries that name it, or else once on its own.
    for (const Command &builtIn : commands()) {
        // Entries are matched to built-ins by pointer identity, so only entries pointing at this
        // very Command count.
        const auto onPads = std::ranges::count_if(
            list, [&](const SearchableCommand &entry) { return entry.builtIn == &builtIn && !entry.pad.empty(); });
        const auto onItsOwn = std::ranges::count_if(
            list, [&](const SearchableCommand &entry) { return entry.builtIn == &builtIn && entry.pad.empty(); });
        EXPECT_EQ(onItsOwn, onPads == 0 ? 1 : 0) << builtIn.name;
    }
    // The list must be longer than the built-in table, since pad commands that name no built-in
    // are also in it.
    EXPECT_GT(list.size(), commands().size());
}

// A function is inserted as its name with parentheses and the caret just inside them: "sin()" with
// caret 4, "setMode()" with caret 8. An instruction that takes arguments gets a trailing space, as
// Pause does. One that takes none gets nothing, as ClrHome does. Instructions and block words
// leave the caret at the end.
TEST(SearchableCommands, ABuiltInGoesInAsItsKindAsks)
{
    const struct {
        const char *name;
        std::string text;
        std::optional<int> caret;
        std::string_view kind;
        std::string arguments;
    } cases[] = {
        {"sin", "sin()", 4, "function", "1"},
        {"setMode", "setMode()", 8, "function", "1 to 2"},
        {"Pause", "Pause ", std::nullopt, "instruction", "0 to 1"},
        {"ClrHome", "ClrHome", std::nullopt, "instruction", "0"},
        {"EndLoop", "EndLoop", std::nullopt, "block word", "0"},
    };
    for (const auto &c : cases) {
        const Command *builtIn = findCommand(c.name);
        ASSERT_TRUE(builtIn) << c.name;
        std::string text;
        // builtInInsertion takes a string alongside the command, and text is declared here so it
        // stays alive while inserted is read.
        const PadCommand inserted = builtInInsertion(*builtIn, text);
        EXPECT_EQ(inserted.text, c.text) << c.name;
        EXPECT_EQ(inserted.caretOffset, c.caret) << c.name;
        EXPECT_EQ(kindName(builtIn->kind), c.kind) << c.name;
        EXPECT_EQ(argumentCount(*builtIn), c.arguments) << c.name;
        // Searching a built-in's own name must return it first, with the same insertion text.
        const auto found = searchCommands(c.name);
        ASSERT_FALSE(found.empty()) << c.name;
        EXPECT_EQ(found[0].builtIn, builtIn) << c.name;
        EXPECT_EQ(found[0].command.text, c.text) << c.name;
    }
}

// The order is whole-caption matches, then caption prefixes, then captions containing the query,
// then tooltips, all ignoring case. Ties keep pad order, so ZoomSto comes before ZoomStd. Queries
// such as transpose, eigen and merge appear in none of their expected captions, so those hits come
// from the tooltip stage.
TEST(SearchableCommands, WholeCaptionsComeFirstThenPrefixesThenCaptionsThenTooltips)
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
    // An empty query returns nothing, not every entry.
    for (const auto &c : cases)
        EXPECT_EQ(search(c.query), c.found) << c.query;
}

// A hit carries the pad command's own text, caret and action. getkey gives exactly one entry, with
// the text and offset 7 set on the Programming pad. popup gives the Misc entry with the BuildPopUp
// action.
TEST(SearchableCommands, FoundPadEntryCarriesWhatItsClickInserts)
{
    const auto found = searchCommands("getkey");
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].command.text, "getKey()\x16");
    EXPECT_EQ(found[0].command.caretOffset, 7);

    const auto popUp = searchCommands("popup");
    ASSERT_FALSE(popUp.empty());
    EXPECT_EQ(popUp[0].command.action, PadAction::BuildPopUp);

    const auto polar = searchCommands("polar");
    // The Mode pad's two, then the built-in conversion that holds the word.
    ASSERT_EQ(polar.size(), 3u);
    // The two Mode entries keep their pad order: Graph's POLAR comes before Complex Format's
    // POLAR.
    EXPECT_EQ(polar[0].command.text, R"(setmode("Graph","POLAR"))");
    EXPECT_EQ(polar[1].command.text, R"(setmode("Complex Format","POLAR"))");
    EXPECT_EQ(polar[2].pad, "");
    EXPECT_EQ(polar[2].command.text, "\x12Polar");
}

} // namespace
} // namespace qarmel
