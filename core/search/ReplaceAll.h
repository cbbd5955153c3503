// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchQuery.h"

#include <string>
#include <string_view>

namespace qarmel {

struct ReplaceAllResult {
    std::string program;
    int count = 0;
};

// Replaces every match from the top, left to right; a match that overlaps one already replaced
// is skipped, and whole words are judged by the text before any replacement. The replacement
// is cut at code 0 as any inserted text.
ReplaceAllResult replaceAll(std::string_view program, const SearchQuery &query, std::string_view replacement);

// What Replace All tells the user, titled kFindMessageTitle: how many were replaced, or the
// Find's own message when there was nothing to replace.
std::string replaceAllMessage(int count);

} // namespace qarmel
