// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CommandTable.h"
#include "core/language/Statements.h"
#include "core/text/FoldedCase.h"

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

// The Local/Delvar scan written for clarity, not speed: every statement lexed, its assignments
// read from its tokens. The tuned scan must find exactly the names this one finds, in its order.
namespace qarmel::reference {

// Which arguments of an instruction receive a value: its first, every one, its last, or its
// second.
enum class Filled { First, Every, Last, Second };

// Instruction tokens are matched by command index against the table; any other token gives
// nullopt.
inline std::optional<Filled> filledBy(const Token &token)
{
    const struct {
        const char *name;
        Filled filled;
    } instructions[] = {
        {"For", Filled::First},     {"Define", Filled::First}, {"Prompt", Filled::Every},  {"Input", Filled::Last},
        {"InputStr", Filled::Last}, {"PopUp", Filled::Last},   {"DropDown", Filled::Last}, {"Request", Filled::Second},
    };
    for (const auto &instruction : instructions) {
        if (token.kind == TokenKind::Instruction && token.command == commandIndexOf(instruction.name))
            return instruction.filled;
    }
    return std::nullopt;
}

// The arguments of a statement after its first word: split at commas outside brackets.
inline std::vector<std::span<const Token>> argumentsOf(std::string_view program, std::span<const Token> tokens)
{
    std::vector<std::span<const Token>> arguments;
    int depth = 0;
    std::size_t first = 0;
    // The loop runs one step past the last token so the final argument is always pushed. An empty
    // token list thus gives one empty argument, and the result is never empty.
    for (std::size_t i = 0; i <= tokens.size(); ++i) {
        // An opening bracket raises the depth and any other bracket lowers it, so commas inside
        // f(a,b) or {1,2} split nothing.
        if (i < tokens.size() && tokens[i].kind == TokenKind::Bracket)
            depth += std::string_view("([{").find(program[static_cast<std::size_t>(tokens[i].position)])
                             != std::string_view::npos
                         ? 1
                         : -1;
        // The test of i against the size comes first, so tokens[i] is never read past the end.
        if (i == tokens.size() || (tokens[i].kind == TokenKind::Comma && depth == 0)) {
            arguments.push_back(tokens.subspan(first, i - first));
            first = i + 1;
        }
    }
    return arguments;
}

inline std::vector<std::string> assignedVariables(std::string_view program)
{
    // seen holds folded names, so x and X count as one variable, and names keeps the text of each
    // name at its first assignment.
    std::set<std::string> seen; // folded
    std::vector<std::string> names;
    // The first line's names, when it opens with a bracket, are parameters: seen from the start.
    const std::string_view firstLine = program.substr(0, lineFrom(program, 0).end);
    const std::vector<Token> firstTokens = lexLine(firstLine);
    if (!firstTokens.empty() && isBracket(firstLine, firstTokens.front(), '(')) {
        for (const Token &token : firstTokens) {
            if (token.kind == TokenKind::UserName)
                seen.insert(foldedCase(tokenText(firstLine, token)));
        }
    }
    const auto add = [&](const Token &token) {
        const std::string_view name = tokenText(program, token);
        // Names holding a backslash, such as folder paths, are skipped, as are names seen before.
        if (token.kind == TokenKind::UserName && name.find('\\') == std::string_view::npos
            && seen.insert(foldedCase(name)).second)
            names.emplace_back(name);
    };
    forEachStatement(program, [&](std::span<const Token> statement) {
        std::vector<const Token *> assigned;
        // The token after each store arrow is assigned; an arrow at the end of a statement has
        // nothing after it and is skipped.
        for (std::size_t i = 0; i + 1 < statement.size(); ++i) {
            if (statement[i].kind == TokenKind::StoreArrow)
                assigned.push_back(&statement[i + 1]);
        }
        if (!statement.empty()) {
            if (const std::optional<Filled> filled = filledBy(statement.front())) {
                const auto arguments = argumentsOf(program, statement.subspan(1));
                const auto name = [&](std::size_t index) {
                    // An argument counts only when it is a single token, except under
                    // Filled::First, where its first token is taken: Define f(x)=... assigns f,
                    // and For i,1,9 assigns i.
                    if (index < arguments.size() && !arguments[index].empty()
                        && (arguments[index].size() == 1 || *filled == Filled::First))
                        assigned.push_back(&arguments[index].front());
                };
                switch (*filled) {
                case Filled::First:
                    name(0);
                    break;
                case Filled::Every:
                    for (std::size_t i = 0; i < arguments.size(); ++i)
                        name(i);
                    break;
                case Filled::Last:
                    // arguments is never empty, so size() - 1 cannot wrap around.
                    name(arguments.size() - 1);
                    break;
                case Filled::Second:
                    name(1);
                    break;
                }
            }
        }
        // Sorting by position merges the store targets and the instruction arguments into text
        // order, which sets the order of the names that are reported.
        std::ranges::sort(assigned, {}, &Token::position);
        for (const Token *token : assigned)
            add(*token);
    });
    return names;
}

} // namespace qarmel::reference
