// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/ReplaceAll.h"

#include "core/search/FindWindowTexts.h"
#include "core/search/MatchFinder.h"
#include "core/text/Insertion.h"

namespace qarmel {

ReplaceAllResult replaceAll(std::string_view program, const SearchQuery &query, std::string_view replacement)
{
    const std::string_view inserted = cutAtCodeZero(replacement);
    ReplaceAllResult result;
    result.program.reserve(program.size());
    std::size_t copied = 0;
    // Searching on from the end of the last match skips overlaps, and findMatch still reads the
    // original text. Example: replacing "aa" with "x" in "aaa" gives "xa" and a count of 1.
    while (const auto match = findMatch(program, query, copied)) {
        const auto start = static_cast<std::size_t>(match->start);
        result.program.append(program.substr(copied, start - copied)).append(inserted);
        copied = start + static_cast<std::size_t>(match->length);
        ++result.count;
    }
    // Once copied reaches the text's size, findMatch returns nothing and this appends an empty
    // tail.
    result.program.append(program.substr(copied));
    return result;
}

std::string replaceAllMessage(int count)
{
    if (count == 0)
        return std::string(kNoMatchMessage);
    // Example: 3 gives "3 matches replaced".
    return std::to_string(count) + (count == 1 ? " match replaced" : " matches replaced");
}

} // namespace qarmel
