// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a menu tree's pop-up menu opens: one fixed point of the main window, whatever the pointer.
namespace qarmel {

struct WindowPoint {
    int x;
    int y;
};

// From the top-left corner of the main window's inner area: three quarters of its width plus 83
// twips across, half of its height less 130 twips down (a twip is 1/1440 inch).
WindowPoint treeMenuPoint(int innerWidth, int innerHeight, double dotsPerInchX, double dotsPerInchY);

} // namespace qarmel
