// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/TreeMenuPoint.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// The point is placed from the inner width and height at a given dpi. With a zero area only the
// fixed offsets remain: 83 twips round to 6 pixels across and 130 twips to -9 down at 96 dpi, so y
// can be negative.
TEST(TreeMenuPoint, FixedPointFromTheInnerAreaInTwips)
{
    const struct {
        int width;
        int height;
        double dpi;
        int x;
        int y;
    } cases[] = {
        // 83 twips are 5.53 pixels at 96 dpi, 130 twips 8.67.
        {1000, 800, 96, 756, 391},
        {1180, 812, 96, 891, 397},
        // At 144 dpi: 8.3 and 13.
        {1000, 800, 144, 758, 387},
        {0, 0, 96, 6, -9},
    };
    for (const auto &c : cases) {
        // The same dpi is passed for both axes, so these cases never test unequal horizontal and
        // vertical resolutions.
        const WindowPoint point = treeMenuPoint(c.width, c.height, c.dpi, c.dpi);
        EXPECT_EQ(point.x, c.x) << c.width << "x" << c.height << "@" << c.dpi;
        EXPECT_EQ(point.y, c.y) << c.width << "x" << c.height << "@" << c.dpi;
    }
}

} // namespace
} // namespace qarmel
