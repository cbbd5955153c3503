// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/AboutRegions.h"

#include "core/about/WebAddresses.h"

#include <algorithm>
#include <array>

namespace qarmel {

namespace {

// Each region gives x, y, width and height in pixels of the picture, then its tooltip and the link
// it follows; only the last two are links.
constexpr std::array kRegions{
    AboutRegion{"Label0", 14, 46, 59, 51, "Where it all began: a pocket calculator", RegionLink::None},
    AboutRegion{"Label1", 10, 106, 69, 51, "Ti89", RegionLink::None},
    AboutRegion{"Label2", 12, 168, 63, 47, "The TI-92 Plus: the Qarmel team's favourite calculator", RegionLink::None},
    AboutRegion{"Label3", 10, 232, 69, 45, "The Qarmel flag: the team's own emblem", RegionLink::None},
    AboutRegion{"WebsiteLink", 190, 90, 105, 21, "Visit my website", RegionLink::AuthorWebSite},
    AboutRegion{"CommunityLink", 408, 34, 59, 229, "Go to ticalc.org", RegionLink::CommunityWebSite},
};

} // namespace

std::span<const AboutRegion> aboutRegions()
{
    return kRegions;
}

const AboutRegion &linkRegion(RegionLink link)
{
    // Finds the first region whose link matches; both links are in the table, so either one is
    // found.
    return *std::ranges::find(kRegions, link, &AboutRegion::link);
}

bool followsLinks(AboutPage page)
{
    // Every page but Credits follows the links.
    return page != AboutPage::Credits;
}

std::string_view linkAddress(RegionLink link)
{
    switch (link) {
    case RegionLink::AuthorWebSite:
        return kAuthorWebSite;
    case RegionLink::CommunityWebSite:
        return kCommunityWebSite;
    case RegionLink::None:
        break;
    }
    // RegionLink::None breaks out of the switch to this empty address.
    return {};
}

} // namespace qarmel
