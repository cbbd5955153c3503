// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Indentation of single lines, in spaces: what Tab and Shift+Tab add and take.
namespace qarmel {

inline constexpr int kIndentWidth = 2;

// The number of spaces a line starts with.
int leadingSpaces(std::string_view line);

// The spaces Tab types at a column (counted from 0) to reach the next indentation stop.
int spacesToNextStop(int column);

// The spaces Shift+Tab takes from the start of a line: one level, or what there is.
int outdentWidth(std::string_view line);

} // namespace qarmel
