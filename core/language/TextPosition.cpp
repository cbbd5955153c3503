#include "language/TextPosition.h"

#include "text/CharacterCodes.h"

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

} // namespace qarmel
