// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// Lines of program codes: only the pair "\r\n" breaks a line; a line feed alone (code 10) is a
// calculator character of the line.
namespace qarmel {

// The next line of `text` from `start`: its end (before its "\r\n") and the start of the line
// after it (text.size() past the last line).
struct LineSpan {
    std::size_t end;
    std::size_t next;
};
LineSpan lineFrom(std::string_view text, std::size_t start);

// The start of the line that holds `position` (at most text.size()): just after the last "\r\n"
// that ends at or before it.
std::size_t lineStartOf(std::string_view text, std::size_t position);

} // namespace qarmel
