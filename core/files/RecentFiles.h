// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace qarmel {

inline constexpr std::size_t kRecentFileCount = 8;
// The longest path the system opens (PATH_MAX on Linux).
inline constexpr std::size_t kLongestPath = 4096;

// The recent files as the settings hold them, which anything may have written: absolute paths of
// at most kLongestPath bytes without control characters, each once, at most kRecentFileCount of
// them, in their order. The rest are dropped.
std::vector<std::string> trustedRecentFiles(const std::vector<std::string> &entries);

} // namespace qarmel
