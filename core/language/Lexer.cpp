// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Lexer.h"

#include "core/language/LineLexer.h"

#include <optional>
#include <vector>

namespace qarmel {
namespace {

using lexing::Lexed;
using lexing::LineLexer;
using lexing::Reach;

// Keeps every token in a list.
struct TokenList {
    std::vector<Token> &tokens;

    template <Lexed>
    void add(Token token)
    {
        tokens.push_back(token);
    }
};

// Keeps the one token read.
struct OneToken {
    std::optional<Token> token;

    template <Lexed>
    void add(Token read)
    {
        token = read;
    }

    bool done() const { return true; }
};

} // namespace

void appendLineTokens(std::string_view line, int lineStart, std::vector<Token> &tokens)
{
    TokenList list{tokens};
    LineLexer<Reach::Line>(line).run(0, lineStart, list);
}

std::size_t appendProgramLineTokens(std::string_view program, std::size_t lineStart, std::vector<Token> &tokens)
{
    TokenList list{tokens};
    return LineLexer<Reach::ProgramLine>(program).run(lineStart, 0, list);
}

Token firstToken(std::string_view line, std::size_t from)
{
    OneToken one;
    LineLexer<Reach::Line>(line).run(from, 0, one);
    return one.token.value_or(Token{static_cast<int>(line.size()), 0, TokenKind::Unknown});
}

std::vector<Token> lexLine(std::string_view line)
{
    std::vector<Token> tokens;
    appendLineTokens(line, 0, tokens);
    return tokens;
}

std::vector<Token> lexProgram(std::string_view program)
{
    // Room for a token every other code, more than any program holds: a growing vector would copy
    // every token of a large program once more. Room never used costs address space, not memory.
    std::vector<Token> tokens;
    tokens.reserve(program.size() / 2);
    TokenList list{tokens};
    const LineLexer<Reach::ProgramLine> lexer(program);
    for (std::size_t start = 0; start < program.size();)
        start = lexer.run(start, 0, list) + 1;
    return tokens;
}

} // namespace qarmel
