// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/LineIndentation.h"

#include <algorithm>

namespace qarmel {

int leadingSpaces(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    // An empty or all-space line counts all its codes.
    return static_cast<int>(first == std::string_view::npos ? line.size() : first);
}

int spacesToNextStop(int column)
{
    // Always 1 to kIndentWidth, never 0: at column 3 Tab types 1 space, at column 4 it types 2.
    return kIndentWidth - column % kIndentWidth;
}

int outdentWidth(std::string_view line)
{
    return std::min(kIndentWidth, leadingSpaces(line));
}

} // namespace qarmel
