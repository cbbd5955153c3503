// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/TextPosition.h"

#include "core/text/CharacterCodes.h"

#include <algorithm>
#include <array>

namespace qarmel {

LineColumn lineColumnOf(std::string_view program, int position)
{
    // A position past the end is clamped to the program's size, giving the place just after the
    // last code.
    const std::string_view before = program.substr(0, std::clamp<std::size_t>(position, 0, program.size()));
    const std::vector<LineColumn> places = lineColumnsOf(program, std::array{static_cast<int>(before.size())});
    return places.front();
}

std::vector<LineColumn> lineColumnsOf(std::string_view program, std::span<const int> ascendingPositions)
{
    std::vector<LineColumn> places;
    places.reserve(ascendingPositions.size());
    // The count and line state carry over between positions, so each code is read once in all;
    // this is why positions must ascend.
    std::size_t counted = 0;
    int line = 1;
    std::size_t lineStart = 0;
    for (const int position : ascendingPositions) {
        // A position below an earlier one is raised to it and reports the same place.
        const std::size_t end =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), counted, program.size());
        for (; counted < end; ++counted) {
            // Only "\r\n" breaks a line; a line feed alone is a character of it.
            if (static_cast<Code>(program[counted]) == kLineBreakSecond && counted > 0
                && static_cast<Code>(program[counted - 1]) == kLineBreakFirst) {
                ++line;
                lineStart = counted + 1;
            }
        }
        places.push_back({line, static_cast<int>(end - lineStart) + 1});
    }
    return places;
}

} // namespace qarmel
