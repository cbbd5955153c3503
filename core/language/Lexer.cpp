#include "language/Lexer.h"

namespace qarmel {

std::vector<Token> lexLine(std::string_view)
{
    return {};
}

std::vector<Token> lexProgram(std::string_view)
{
    return {};
}

} // namespace qarmel
