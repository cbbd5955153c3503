// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Blocks.h"
#include "core/language/Token.h"

#include <optional>
#include <span>
#include <string_view>

// The words that shape blocks, and the spelling used when a message names them.
namespace qarmel {

enum class BlockWordRole { Opens, Middle, Closes, Then };

struct BlockWord {
    BlockWordRole role;
    BlockKind kind; // for Else, If; the parser also accepts it in a Try
    bool isElseIf = false;
};

// The block word a token's text is, in any case.
std::optional<BlockWord> blockWordOf(std::string_view word);

// The block word of the command at that index in commands(), or null.
const BlockWord *blockWordOfCommand(int command);

// The same for every command, by index in commands(), for a caller that asks for each token.
std::span<const BlockWord *const> blockWordsByCommand();

// The block word a lexed token is, found by its command, or null. (A pointer, not an optional:
// the lexer's callers ask this for every token.)
inline const BlockWord *blockWordOf(const Token &token)
{
    if (token.command < 0 || token.kind != TokenKind::Instruction)
        return nullptr;
    return blockWordOfCommand(token.command);
}

std::string_view openerName(BlockKind kind);
std::string_view closerName(BlockKind kind);

// Prgm and Func start a new program body: labels, parameters and loops do not reach across them.
constexpr bool isBody(BlockKind kind)
{
    return kind == BlockKind::Program || kind == BlockKind::Function;
}

constexpr bool isLoop(BlockKind kind)
{
    return kind == BlockKind::For || kind == BlockKind::While || kind == BlockKind::Loop;
}

} // namespace qarmel
