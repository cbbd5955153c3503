#pragma once

#include "language/Token.h"

#include <string_view>
#include <vector>

// Splits program codes into tokens. Names are case-insensitive; a built-in name is recognised in
// any case.
namespace qarmel {

// The tokens of one line (the text holds no line break); positions count from the line's start.
std::vector<Token> lexLine(std::string_view line);

// The tokens of a whole program; positions count from the program's start.
std::vector<Token> lexProgram(std::string_view program);

} // namespace qarmel
