// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

// The transparent regions over the pictures of the splash, version and credits windows. They lie
// at the same places on all three; only the splash and version windows follow the links.
namespace qarmel {

enum class AboutPage { Splash, Version, Credits };

enum class RegionLink { None, AuthorWebSite, CommunityWebSite };

struct AboutRegion {
    std::string_view name;
    int x;
    int y;
    int width;
    int height;
    std::string_view tooltip;
    RegionLink link;
};

// Label(0) to Label(3) down the left edge, then WebsiteLink and CommunityLink.
std::span<const AboutRegion> aboutRegions();

// The region of a link, AuthorWebSite or CommunityWebSite.
const AboutRegion &linkRegion(RegionLink link);

bool followsLinks(AboutPage page);

// The address a link region opens; empty for a region that is no link.
std::string_view linkAddress(RegionLink link);

} // namespace qarmel
