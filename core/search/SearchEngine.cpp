#include "search/SearchEngine.h"

#include "search/CaseFolding.h"
#include "search/FindWindowTexts.h"
#include "search/MatchFinder.h"

#include <algorithm>

namespace qarmel {

bool SearchEngine::isSameQuery(const SearchQuery &query) const
{
    // The text is compared ignoring case even for a case-sensitive search, so changing only
    // its case goes on with the walk.
    return equalIgnoringCase(query.text, lastFindText_) && query.wholeWord == lastWholeWord_
        && query.caseSensitive == lastCaseSensitive_;
}

FindResult SearchEngine::find(std::string_view program, const SearchQuery &query)
{
    if (query.text.empty())
        return {std::nullopt, kNoFindTextMessage};
    if (!isSameQuery(query))
        nextFindPos_ = 1;
    lastFindText_ = query.text;
    lastWholeWord_ = query.wholeWord;
    lastCaseSensitive_ = query.caseSensitive;

    const int from = std::max(nextFindPos_, 1) - 1;
    const auto match = findMatch(program, query, static_cast<std::size_t>(from));
    if (!match)
        return {std::nullopt, kNoMatchMessage};
    nextFindPos_ = match->start + 2;
    return {match, {}};
}

void SearchEngine::replaceAt(int selectionStart)
{
    nextFindPos_ = selectionStart;
}

void SearchEngine::forgetLastQuery()
{
    lastFindText_.clear();
    lastWholeWord_ = false;
    lastCaseSensitive_ = false;
}

} // namespace qarmel
