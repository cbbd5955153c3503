// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The blocks of a program: which words open, continue and close each one.
namespace qarmel {

enum class BlockKind { Program, Function, If, For, While, Loop, Try, Dialog, Toolbar, Custom };
inline constexpr std::size_t kBlockKindCount = 10;

struct WordSpan {
    int position = 0;
    int length = 0;
    friend bool operator==(const WordSpan &, const WordSpan &) = default;
};

struct Block {
    BlockKind kind = BlockKind::If;
    std::vector<WordSpan> words; // the opener (If, For, …), its middle words (ElseIf, Else) and
                                 // its closer if it has one, in text order
    bool closed = false;
    int depth = 0; // 0 for a block inside no other
};

struct BlockStructure {
    std::vector<Block> blocks; // in the order their openers appear
    std::vector<WordSpan> strayClosers; // closers or middle words that match no open block
};

BlockStructure parseBlocks(std::string_view program);

// Every word of the block one of whose words covers position (or ends right at it, so a caret
// just after the word counts); empty when there is none.
std::vector<WordSpan> blockWordsAt(const BlockStructure &structure, int position);

// The bracket paired with the bracket at position (or ending right at it), within its statement;
// nothing when there is no bracket there or it has no partner.
std::optional<int> bracketPartner(std::string_view program, int position);

} // namespace qarmel
