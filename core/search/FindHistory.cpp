#include "search/FindHistory.h"

#include <algorithm>

namespace qarmel {

std::optional<int> FindHistory::add(std::string_view text)
{
    if (text.empty() || std::ranges::find(entries_, text) != entries_.end())
        return std::nullopt;
    entries_.insert(entries_.begin() + count_, std::string(text));
    return count_++;
}

} // namespace qarmel
