// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/TokenMessages.h"

#include "core/common/Failure.h"

#include <cstdio>

namespace qarmel {
namespace {

std::string hexOffset(std::size_t offset)
{
    // "%04zX" pads to at least four capital hex digits, so offset 163 gives "0x00A3"; 24
    // characters hold "0x", every digit of a 64-bit size and the terminator.
    char digits[24];
    std::snprintf(digits, sizeof digits, "0x%04zX", offset);
    return digits;
}

} // namespace

std::string tokenProblemMessage(TokenProblem problem, std::size_t fileOffset, std::string_view tag)
{
    // Every problem shares the offset phrase; only the two tag problems use `tag`.
    const std::string at = " at offset " + hexOffset(fileOffset) + " of the file";
    std::string message = "This tokenized program cannot be read: ";
    switch (problem) {
    case TokenProblem::UnknownTag:
        message += "unknown tag " + std::string(tag) + at + ".";
        break;
    case TokenProblem::NotInPrograms:
        message += "the tag " + std::string(tag) + at + " does not belong in a program.";
        break;
    case TokenProblem::PastTheData:
        message += "the data" + at + " run past the start of the program.";
        break;
    case TokenProblem::Unclosed:
        message += "an expression does not close" + at + ".";
        break;
    case TokenProblem::Malformed:
        message += "the value" + at + " is malformed.";
        break;
    }
    return message;
}

void throwTokenProblem(TokenProblem problem, std::size_t fileOffset, std::string_view tag)
{
    // The message travels in a Failure, so control never comes back to the caller.
    throw Failure(tokenProblemMessage(problem, fileOffset, tag));
}

} // namespace qarmel
