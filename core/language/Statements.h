// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/BlockWords.h"
#include "core/language/CommandTable.h"
#include "core/language/Lexer.h"

#include <span>
#include <string_view>
#include <vector>

// A program as statements: the tokens between line breaks and ":" separators. No statement spans
// a line, so the program is lexed one line at a time into one reused vector.
namespace qarmel {

inline std::string_view tokenText(std::string_view program, const Token &token)
{
    return program.substr(static_cast<std::size_t>(token.position), static_cast<std::size_t>(token.length));
}

inline bool isBracket(std::string_view program, const Token &token, char bracket)
{
    return token.kind == TokenKind::Bracket && program[static_cast<std::size_t>(token.position)] == bracket;
}

// Calls visit(statement) for each statement of each line, in order; onLine(lineStart) before a
// line's statements.
template <typename Visit, typename OnLine>
void forEachStatement(std::string_view program, Visit &&visit, OnLine &&onLine)
{
    std::vector<Token> tokens;
    for (std::size_t start = 0; start < program.size() || start == 0;) {
        tokens.clear();
        const std::size_t feed = appendProgramLineTokens(program, start, tokens);
        onLine(static_cast<int>(start));
        std::size_t first = 0;
        for (std::size_t i = 0; i <= tokens.size(); ++i) {
            if (i == tokens.size() || tokens[i].kind == TokenKind::Colon) {
                visit(std::span<const Token>(tokens.data() + first, i - first));
                first = i + 1;
            }
        }
        if (feed + 1 >= program.size())
            break;
        start = feed + 1;
    }
}

template <typename Visit>
void forEachStatement(std::string_view program, Visit &&visit)
{
    forEachStatement(program, visit, [](int) {});
}

struct StatementBlockWord {
    const Token *token;
    BlockWord word;
    bool thenFollows; // a Then comes later in the same statement
};

// Calls visit(StatementBlockWord) for each block word of a statement, in order. An If opens a
// block only when Then ends its statement; a one-line If is no block word.
template <typename Visit>
void forEachBlockWord(std::span<const Token> statement, Visit &&visit)
{
    // Then is found by its command alone, so that a statement costs one table look-up per token.
    static const int then = commandIndexOf("Then");
    std::size_t firstThen = statement.size();
    for (std::size_t i = 0; i < statement.size() && firstThen == statement.size(); ++i) {
        if (statement[i].kind == TokenKind::Instruction && statement[i].command == then)
            firstThen = i;
    }
    for (std::size_t i = 0; i < statement.size(); ++i) {
        const BlockWord *word = blockWordOf(statement[i]);
        if (!word)
            continue;
        const bool thenFollows = firstThen < statement.size() && i < firstThen;
        if (word->role == BlockWordRole::Opens && word->kind == BlockKind::If && !thenFollows)
            continue;
        visit(StatementBlockWord{&statement[i], *word, thenFollows});
    }
}

} // namespace qarmel
