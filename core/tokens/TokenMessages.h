// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// What the user reads when a tokenized program cannot be turned back into text: the problem and
// the offset in the file where it was met.
namespace qarmel {

enum class TokenProblem {
    UnknownTag, // a code the tables do not hold
    NotInPrograms, // a tag that belongs to variables or statement structure, met inside an expression
    PastTheData, // a value or list whose bytes run past the start of the program
    Unclosed, // an operand or END_TAG expected, a separator or the end met
    Malformed, // a number or vector whose parts do not fit together
};

// "This tokenized program cannot be read: unknown tag 0xE3 0x40 at offset 0x00A3 of the file."
std::string tokenProblemMessage(TokenProblem problem, std::size_t fileOffset, std::string_view tag = {});

[[noreturn]] void throwTokenProblem(TokenProblem problem, std::size_t fileOffset, std::string_view tag = {});

} // namespace qarmel
