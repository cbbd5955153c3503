// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/ProgramWords.h"

#include "core/language/Lexer.h"

#include <algorithm>

namespace qarmel::lsp {
namespace {

// The search starts one byte before the position, so a position on a '\n' belongs to the line that
// break ends. In "ab\ncd", position 2 gives start 0 and position 3 gives start 3.
std::size_t lineStartOf(std::string_view program, std::size_t position)
{
    const std::size_t feed = program.rfind('\n', position == 0 ? 0 : position - 1);
    return feed == std::string_view::npos || position == 0 ? 0 : feed + 1;
}

// Passing start as the base offset makes the token positions offsets into the whole program, not
// into the line.
std::vector<Token> lineTokens(std::string_view program, std::size_t start, std::size_t end)
{
    std::vector<Token> tokens;
    appendLineTokens(program.substr(start, end - start), static_cast<int>(start), tokens);
    return tokens;
}

bool isWord(TokenKind kind)
{
    return kind != TokenKind::Comment && kind != TokenKind::String && kind != TokenKind::Unknown;
}

} // namespace

// A token that covers the position returns at once, even when an earlier word ends there.
// Comments, strings and unknown tokens that merely end at the caret are not counted as the word
// under it.
std::optional<Token> tokenAt(std::string_view program, int position)
{
    const auto at = std::min(static_cast<std::size_t>(std::max(position, 0)), program.size());
    const std::size_t start = lineStartOf(program, at);
    const std::size_t end = lineFrom(program, start).end;
    std::optional<Token> found;
    for (const Token &token : lineTokens(program, start, end)) {
        if (token.position <= position && position < token.end())
            return token;
        if (token.end() == position && isWord(token.kind))
            found = token;
    }
    return found;
}

// The tokens run from the line's start up to the position, and everything up to and including the
// last Colon is dropped, so "A→B:Goto " keeps only the tokens after the colon. With no colon,
// colon.base() is begin() and nothing is erased.
std::vector<Token> statementBefore(std::string_view program, int position)
{
    const auto at = std::min(static_cast<std::size_t>(std::max(position, 0)), program.size());
    std::vector<Token> tokens = lineTokens(program, lineStartOf(program, at), at);
    const auto colon =
        std::find_if(tokens.rbegin(), tokens.rend(), [](const Token &token) { return token.kind == TokenKind::Colon; });
    tokens.erase(tokens.begin(), colon.base());
    return tokens;
}

std::string_view textOf(std::string_view program, const Token &token)
{
    return program.substr(static_cast<std::size_t>(token.position), static_cast<std::size_t>(token.length));
}

} // namespace qarmel::lsp
