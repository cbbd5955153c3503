// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/FindHistory.h"

#include <algorithm>

namespace qarmel {

std::optional<int> FindHistory::add(std::string_view text)
{
    // The duplicate check scans every entry, comparing exactly.
    if (text.empty() || std::ranges::find(m_entries, text) != m_entries.end())
        return std::nullopt;
    // m_count grows only with inserts, so it never exceeds the entry count and the position stays
    // in range.
    m_entries.insert(m_entries.begin() + m_count, std::string(text));
    return m_count++;
}

} // namespace qarmel
