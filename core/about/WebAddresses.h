// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The two web sites the program links to: its own project page and the calculator community's.
namespace qarmel {

inline constexpr std::string_view kAuthorWebSite = "https://github.com/qarmel/qarmel";
inline constexpr std::string_view kCommunityWebSite = "https://www.ticalc.org/";
inline constexpr std::string_view kCommunitySiteName = "ticalc.org";

} // namespace qarmel
