#include "core/language/TextPosition.h"

#include "core/text/CharacterCodes.h"

#include <algorithm>

namespace qarmel {

LineColumn lineColumnOf(std::string_view program, int position)
{
    const std::string_view before = program.substr(0, std::clamp<std::size_t>(position, 0, program.size()));
    const std::size_t lastBreak = before.rfind(static_cast<char>(kLineBreakSecond));
    const auto breaks = std::count(before.begin(), before.end(), static_cast<char>(kLineBreakSecond));
    const std::size_t lineStart = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    return {static_cast<int>(breaks) + 1, static_cast<int>(before.size() - lineStart) + 1};
}

std::vector<LineColumn> lineColumnsOf(std::string_view program, std::span<const int> ascendingPositions)
{
    std::vector<LineColumn> places;
    places.reserve(ascendingPositions.size());
    std::size_t counted = 0;
    int line = 1;
    std::size_t lineStart = 0;
    for (const int position : ascendingPositions) {
        const std::size_t end =
            std::clamp<std::size_t>(static_cast<std::size_t>(std::max(position, 0)), counted, program.size());
        for (; counted < end; ++counted) {
            if (program[counted] == static_cast<char>(kLineBreakSecond)) {
                ++line;
                lineStart = counted + 1;
            }
        }
        places.push_back({line, static_cast<int>(end - lineStart) + 1});
    }
    return places;
}

} // namespace qarmel
