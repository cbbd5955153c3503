// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchQuery.h"

#include <optional>
#include <string>
#include <string_view>

// The find window's walk. A Find does not start at the caret: it goes on one character after
// the start of the last match of the same query, so repeated Finds visit every match from the
// top to the end of the program, overlapping ones included, and never wrap. A different query
// (its text ignoring case, or either check box) starts again at the top.
namespace qarmel {

struct FindResult {
    std::optional<Match> match;
    // When there is no match: the message to show, titled kFindMessageTitle.
    std::string_view message;
};

class SearchEngine {
public:
    // Searches a program as it is now; edits since the last Find are seen, but the walk
    // position is a plain offset and does not follow them.
    FindResult find(std::string_view program, const SearchQuery &query);

    // A Replace puts its text at the selection's start (the caret when nothing is selected). The
    // walk goes on from that 0-based offset read as a 1-based position, one character before the
    // replacement, so the replacement is searched too. Nothing checks that the selection is a match.
    void replaceAt(int selectionStart);

    // Forgets the last query, so that the next Find starts at the top whatever it looks for.
    void forgetLastQuery();

private:
    bool isSameQuery(const SearchQuery &query) const;

    // 1-based; 0 and below mean the top. Replace stores a 0-based offset in it.
    int m_nextFindPos = 0;
    std::string m_lastFindText;
    bool m_lastWholeWord = false;
    bool m_lastCaseSensitive = false;
};

} // namespace qarmel
