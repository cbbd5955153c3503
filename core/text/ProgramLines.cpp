// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ProgramLines.h"

#include <cstring>

namespace qarmel {

LineSpan lineFrom(std::string_view text, std::size_t start)
{
    // Only "\r\n" breaks a line: a line feed alone is a character of the line.
    for (std::size_t from = start; from < text.size();) {
        const void *feed = std::memchr(text.data() + from, '\n', text.size() - from);
        if (!feed)
            break;
        const auto at = static_cast<std::size_t>(static_cast<const char *>(feed) - text.data());
        if (at > start && text[at - 1] == '\r')
            return {at - 1, at + 1};
        from = at + 1;
    }
    return {text.size(), text.size()};
}

std::size_t lineStartOf(std::string_view text, std::size_t position)
{
    const std::size_t lineBreak = text.substr(0, position).rfind("\r\n");
    return lineBreak == std::string_view::npos ? 0 : lineBreak + 2;
}

} // namespace qarmel
