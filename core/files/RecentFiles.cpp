// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/RecentFiles.h"

#include <algorithm>

namespace qarmel {
namespace {

bool isPath(const std::string &entry)
{
    // Bytes of 0x80 and above pass, so UTF-8 paths are kept. Only ASCII controls and DEL
    // disqualify an entry.
    const auto isControl = [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; };
    return entry.starts_with('/') && entry.size() <= kLongestPath
           && std::none_of(entry.begin(), entry.end(), isControl);
}

} // namespace

std::vector<std::string> trustedRecentFiles(const std::vector<std::string> &entries)
{
    std::vector<std::string> kept;
    for (const std::string &entry : entries) {
        // Stops once the list is full, so the linear duplicate search never covers more than
        // kRecentFileCount entries.
        if (kept.size() == kRecentFileCount)
            break;
        if (isPath(entry) && std::find(kept.begin(), kept.end(), entry) == kept.end())
            kept.push_back(entry);
    }
    return kept;
}

} // namespace qarmel
