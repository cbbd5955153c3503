#pragma once

#include "search/SearchQuery.h"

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

} // namespace qarmel
