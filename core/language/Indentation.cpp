#include "language/Indentation.h"

namespace qarmel {

LineIndent lineIndent(std::string_view)
{
    return {};
}

int leadingSpaces(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return static_cast<int>(first == std::string_view::npos ? line.size() : first);
}

std::optional<int> closerIndentation(std::string_view, int)
{
    return std::nullopt;
}

std::string formatProgram(std::string_view program)
{
    return std::string(program);
}

} // namespace qarmel
