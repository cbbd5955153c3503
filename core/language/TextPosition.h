// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace qarmel {

struct LineColumn {
    int line = 1; // from 1
    int column = 1; // from 1, one per calculator code
    friend bool operator==(const LineColumn &, const LineColumn &) = default;
};

// Where a position lies, as the status strip shows it.
LineColumn lineColumnOf(std::string_view program, int position);

// Where each of ascending positions lies, in one pass over the program.
std::vector<LineColumn> lineColumnsOf(std::string_view program, std::span<const int> ascendingPositions);

} // namespace qarmel
