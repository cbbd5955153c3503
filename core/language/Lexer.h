// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Token.h"
#include "core/text/ProgramLines.h"

#include <string_view>
#include <vector>

// Splits program codes into tokens. Names are case-insensitive; a built-in name is recognised in
// any case. A string or comment ends with its line. Only the pair "\r\n" breaks a line; a line
// feed alone (code 10) is a calculator character, inside a string or comment like any other.
namespace qarmel {

// The tokens of one line (the text holds no line break); positions count from the line's start.
std::vector<Token> lexLine(std::string_view line);

// Appends the tokens of one line to `tokens`, their positions counted from `lineStart`, so that a
// caller walking a program line by line keeps program positions and reuses one vector.
void appendLineTokens(std::string_view line, int lineStart, std::vector<Token> &tokens);

// Appends the tokens of the line of `program` that starts at `lineStart`, positions counted from
// the program's start, without first looking for the line's end; gives where the line feed of the
// line's "\r\n" is (program.size() when it is the last line).
std::size_t appendProgramLineTokens(std::string_view program, std::size_t lineStart, std::vector<Token> &tokens);

// The first token of a line at or after `from` (spaces skipped), positions from the line's start;
// an empty Unknown token at the line's end. Lets a scan that skips most of a line read one word.
Token firstToken(std::string_view line, std::size_t from);

// The tokens of a whole program; positions count from the program's start.
std::vector<Token> lexProgram(std::string_view program);

} // namespace qarmel
