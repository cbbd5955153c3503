// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CodeMasks.h"
#include "core/text/CharacterCodes.h"

#include <cstddef>
#include <string_view>

// Where strings and comments end in program text, the one rule the lexer and the scans share: a
// string runs from its quote to the next quote or to its line's end, and a comment from its mark to
// its line's end. A line ends at the carriage return of a "\r\n"; a line feed alone (code 10) is a
// calculator character, which a string or comment holds. Both ends are sought sixteen codes at a
// time (firstOf, CodeMasks.h), so that a long string or comment is passed in a few steps.
namespace qarmel {

inline constexpr Code kQuote = '"';

// Whether a line break, "\r\n", starts at `p`.
constexpr bool isLineBreakAt(std::string_view text, std::size_t p)
{
    return p + 1 < text.size() && static_cast<Code>(text[p]) == kLineBreakFirst
           && static_cast<Code>(text[p + 1]) == kLineBreakSecond;
}

// Where the line break after `p` starts (its carriage return), or the text's end.
inline std::size_t lineEndAfter(std::string_view text, std::size_t p)
{
    do
        p = firstOf<AnyOf<kLineBreakFirst>>(text, p + 1);
    while (p < text.size() && !isLineBreakAt(text, p));
    return p;
}

// The end of the comment whose mark stands at `p`: its line's end.
inline std::size_t commentEnd(std::string_view text, std::size_t p)
{
    return lineEndAfter(text, p);
}

// The end of the string whose opening quote stands at `p`: past its closing quote, or at its
// line's end when it is left open.
inline std::size_t stringEnd(std::string_view text, std::size_t p)
{
    do
        p = firstOf<AnyOf<kQuote, kLineBreakFirst>>(text, p + 1);
    while (p < text.size() && static_cast<Code>(text[p]) != kQuote && !isLineBreakAt(text, p));
    return p < text.size() && static_cast<Code>(text[p]) == kQuote ? p + 1 : p;
}

} // namespace qarmel
