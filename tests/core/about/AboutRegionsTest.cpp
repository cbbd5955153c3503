// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/AboutRegions.h"
#include "core/about/WebAddresses.h"

#include <gtest/gtest.h>

#include <string>

using namespace qarmel;

// Checks every region in order. The size is asserted first so the loop never reads past either
// array, and each field must match exactly, pixel positions included.
TEST(AboutRegions, PlacesSizesAndTooltips)
{
    struct Expected {
        const char *name;
        int x, y, width, height;
        const char *tooltip;
        RegionLink link;
    };
    const Expected expected[] = {
        {"Label0", 14, 46, 59, 51, "Where it all began: a pocket calculator", RegionLink::None},
        {"Label1", 10, 106, 69, 51, "Ti89", RegionLink::None},
        {"Label2", 12, 168, 63, 47, "The TI-92 Plus: the Qarmel team's favourite calculator", RegionLink::None},
        {"Label3", 10, 232, 69, 45, "The Qarmel flag: the team's own emblem", RegionLink::None},
        {"WebsiteLink", 190, 90, 105, 21, "Visit my website", RegionLink::AuthorWebSite},
        {"CommunityLink", 408, 34, 59, 229, "Go to ticalc.org", RegionLink::CommunityWebSite},
    };
    const auto regions = aboutRegions();
    ASSERT_EQ(regions.size(), std::size(expected));
    for (std::size_t i = 0; i < regions.size(); ++i) {
        // Labels any failure inside this iteration with the region's name.
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(regions[i].name, expected[i].name);
        EXPECT_EQ(regions[i].x, expected[i].x);
        EXPECT_EQ(regions[i].y, expected[i].y);
        EXPECT_EQ(regions[i].width, expected[i].width);
        EXPECT_EQ(regions[i].height, expected[i].height);
        EXPECT_EQ(regions[i].tooltip, expected[i].tooltip);
        EXPECT_EQ(regions[i].link, expected[i].link);
    }
}

// Ties the community tooltip and address to kCommunitySiteName, so changing that constant keeps
// both consistent; linkRegion finds a region by the link it carries.
TEST(AboutRegions, CommunityTooltipNamesTheSiteItOpens)
{
    const AboutRegion &community = linkRegion(RegionLink::CommunityWebSite);
    EXPECT_EQ(community.name, "CommunityLink");
    EXPECT_EQ(linkRegion(RegionLink::AuthorWebSite).name, "WebsiteLink");
    EXPECT_EQ(community.tooltip, "Go to " + std::string(kCommunitySiteName));
    EXPECT_NE(linkAddress(community.link).find(kCommunitySiteName), std::string_view::npos);
}

TEST(AboutRegions, LinksLeadToTheFixedAddressesOnSplashAndVersionOnly)
{
    EXPECT_EQ(linkAddress(RegionLink::AuthorWebSite), "https://github.com/qarmel/qarmel");
    EXPECT_EQ(linkAddress(RegionLink::CommunityWebSite), "https://www.ticalc.org/");
    // None has no address, which is how regions without a link are told apart.
    EXPECT_TRUE(linkAddress(RegionLink::None).empty());
    // Links are followed on the Splash and Version pages only; Credits ignores them.
    EXPECT_TRUE(followsLinks(AboutPage::Splash));
    EXPECT_TRUE(followsLinks(AboutPage::Version));
    EXPECT_FALSE(followsLinks(AboutPage::Credits));
}
