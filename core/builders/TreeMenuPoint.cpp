// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/TreeMenuPoint.h"

#include <cmath>

namespace qarmel {
namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kAcrossTwips = 83;
constexpr double kUpTwips = 130;

} // namespace

WindowPoint treeMenuPoint(int innerWidth, int innerHeight, double dotsPerInchX, double dotsPerInchY)
{
    // Twips become pixels as twips × dots per inch / 1440. At 96 dpi, 83 twips is about 5.53 px,
    // so an inner width of 800 gives 605.53; 130 twips is about 8.67 px, so a height of 600 gives
    // 291.33.
    const double x = innerWidth * 0.75 + kAcrossTwips * dotsPerInchX / kTwipsPerInch;
    const double y = innerHeight * 0.5 - kUpTwips * dotsPerInchY / kTwipsPerInch;
    // Rounded to the nearest pixel: the example gives (606, 291).
    return {static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))};
}

} // namespace qarmel
