// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Token.h"

#include <optional>
#include <string_view>
#include <vector>

// The words of a program around a position, for the requests that ask about the word under the
// caret or the words before it.
namespace qarmel::lsp {

// The token covering the position, or ending right at it (a caret just after a word counts).
std::optional<Token> tokenAt(std::string_view program, int position);

// The tokens of the position's statement before it, positions from the program's start.
std::vector<Token> statementBefore(std::string_view program, int position);

std::string_view textOf(std::string_view program, const Token &token);

} // namespace qarmel::lsp
