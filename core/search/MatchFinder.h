// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchQuery.h"

#include <optional>
#include <string_view>
#include <vector>

// Matching of a query against the program text, compared in place without copying or
// lower-casing the text, so that a walk or a scan stays linear in the text's size.
namespace qarmel {

// The first match starting at offset `from` or later. An empty query matches nothing.
std::optional<Match> findMatch(std::string_view program, const SearchQuery &query, std::size_t from);

// Every match that repeated Finds visit, in order; overlapping matches are all listed.
std::vector<Match> allMatches(std::string_view program, const SearchQuery &query);

// The matches inside an excerpt of the program text that begins at offset `excerptStart` of a
// text `programSize` long, placed in the whole text. At an edge of the excerpt that is not an end
// of the text the neighbour a whole word needs is unknown, so a match touching such an edge is
// left out: to get every match that meets a range, take an excerpt reaching the query's length
// plus one beyond it on each side.
std::vector<Match> matchesInExcerpt(std::string_view excerpt, std::size_t excerptStart, std::size_t programSize,
                                    const SearchQuery &query, std::size_t limit);

} // namespace qarmel
