// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/SearchEngine.h"

#include "core/search/CaseFolding.h"
#include "core/search/FindWindowTexts.h"
#include "core/search/MatchFinder.h"

#include <algorithm>

namespace qarmel {

bool SearchEngine::isSameQuery(const SearchQuery &query) const
{
    // The text is compared ignoring case even for a case-sensitive search, so changing only
    // its case goes on with the walk.
    return equalIgnoringCase(query.text, m_lastFindText) && query.wholeWord == m_lastWholeWord
           && query.caseSensitive == m_lastCaseSensitive;
}

FindResult SearchEngine::find(std::string_view program, const SearchQuery &query)
{
    if (query.text.empty())
        return {std::nullopt, kNoFindTextMessage};
    // A new query restarts at position 1, the top; the values stored below let the next identical
    // Find go on from here.
    if (!isSameQuery(query))
        m_nextFindPos = 1;
    m_lastFindText = query.text;
    m_lastWholeWord = query.wholeWord;
    m_lastCaseSensitive = query.caseSensitive;

    // Turns the 1-based position into a 0-based offset, with 0 and below clamped to the top. After
    // replaceAt(5), from is 4, one character before the replacement.
    const int from = std::max(m_nextFindPos, 1) - 1;
    const auto match = findMatch(program, query, static_cast<std::size_t>(from));
    if (!match)
        return {std::nullopt, kNoMatchMessage};
    // A match at offset 10 stores 12, so the next Find searches from offset 11, one past the match
    // start.
    m_nextFindPos = match->start + 2;
    return {match, {}};
}

void SearchEngine::replaceAt(int selectionStart)
{
    m_nextFindPos = selectionStart;
}

void SearchEngine::forgetLastQuery()
{
    // Empty queries never reach the comparison, so an empty text makes the next query count as
    // new.
    m_lastFindText.clear();
    m_lastWholeWord = false;
    m_lastCaseSensitive = false;
}

} // namespace qarmel
