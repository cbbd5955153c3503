// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/MatchFinder.h"

#include "core/search/CaseFolding.h"
#include "core/search/WordBoundary.h"

#include <algorithm>
#include <functional>

namespace qarmel {
namespace {

// Walks occurrences left to right. One that fails the whole-word test is passed by a single
// character, so an overlapping later occurrence is still tried.
template <typename Equal>
std::optional<Match> findWith(std::string_view program, const SearchQuery &query, std::size_t from, Equal equal)
{
    auto candidate = program.begin() + static_cast<std::ptrdiff_t>(from);
    for (;;) {
        candidate = std::search(candidate, program.end(), query.text.begin(), query.text.end(), equal);
        if (candidate == program.end())
            return std::nullopt;
        const auto start = static_cast<std::size_t>(candidate - program.begin());
        // The boundary test reads the program around the match, not just the match. Example: in
        // "abab", "ab" fails at 0 (an "a" follows) and at 2 (a "b" precedes).
        if (!query.wholeWord || isWholeWord(program, start, query.text.size()))
            return Match{static_cast<int>(start), static_cast<int>(query.text.size())};
        ++candidate;
    }
}

} // namespace

// A from at or past the end returns nothing, which also keeps findWith's start iterator within the
// text.
std::optional<Match> findMatch(std::string_view program, const SearchQuery &query, std::size_t from)
{
    if (query.text.empty() || from >= program.size())
        return std::nullopt;
    if (query.caseSensitive)
        return findWith(program, query, from, std::equal_to<char>{});
    return findWith(program, query, from, [](char a, char b) { return sameCodeIgnoringCase(a, b); });
}

std::vector<Match> allMatches(std::string_view program, const SearchQuery &query)
{
    std::vector<Match> matches;
    std::size_t from = 0;
    while (const auto match = findMatch(program, query, from)) {
        matches.push_back(*match);
        // Advancing one past the match start lists overlapping matches: "aa" in "aaa" is found at
        // 0 and at 1.
        from = static_cast<std::size_t>(match->start) + 1;
    }
    return matches;
}

std::vector<Match> matchesInExcerpt(std::string_view excerpt, std::size_t excerptStart, std::size_t programSize,
                                    const SearchQuery &query, std::size_t limit)
{
    const bool cutBefore = excerptStart > 0;
    // Each flag tells whether that edge of the excerpt is not an end of the whole text.
    const bool cutAfter = excerptStart + excerpt.size() < programSize;
    std::vector<Match> matches;
    for (std::size_t from = 0; matches.size() < limit;) {
        const auto match = findMatch(excerpt, query, from);
        if (!match)
            break;
        from = static_cast<std::size_t>(match->start) + 1;
        // Inside findMatch the excerpt's edges count as text ends and so as word boundaries, so
        // matches touching a cut are dropped, whether or not wholeWord is set. The limit counts
        // only the kept matches.
        const bool touchesCut =
            (cutBefore && match->start == 0)
            || (cutAfter && static_cast<std::size_t>(match->start + match->length) == excerpt.size());
        if (!touchesCut)
            matches.push_back({match->start + static_cast<int>(excerptStart), match->length});
    }
    return matches;
}

} // namespace qarmel
