// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tokens/TagTables.h"

#include <cstdint>

// One statement of a tokenized program as a tree: nodes in the order they are read (the top of
// each expression first, then its operands, the one directly below it first), each knowing where
// its subtree ends. Its operands are found by walking: the first follows the node, each next one
// starts where the one before ends.
namespace qarmel {

enum class NodeKind : std::uint8_t {
    Tagged, // printed by its table row's shape
    Name,
    String,
    Integer,
    Fraction,
    Float,
    ArbitraryReal,
    ArbitraryInteger,
    SystemVariable,
    List,
    UserCall,
    Subscript,
    DegreesMinutesSeconds,
    Complex,
    Vector,
    PolarComplex,
    BinaryInteger,
    HexInteger,
    LogBase,
    PrimeCall,
    LocalVariable,
    Command,
    Comment,
};

// 32 bytes: a statement's nodes are written and read once each, and a power of two keeps the
// index arithmetic to shifts.
struct TokenNode {
    NodeKind kind = NodeKind::Tagged;
    bool negative = false; // negative numbers
    bool valueIsBlock = false; // Define whose value is the Func … EndFunc run that follows
    // Comment: spaces after the mark; arbitrary constant: its number; system variable: its code.
    std::uint8_t small = 0;
    Code code = 0; // the tag's code (which vector), a command's code after the prefix
    const ExpressionTag *tag = nullptr; // null for commands and comments
    std::uint32_t offset = 0; // of the top byte, in the body
    std::uint32_t end = 0; // index one past the last node of the subtree
    // Bytes of a name, string, comment or number in the body, in file order; a fraction's
    // numerator, with its denominator's length byte just below.
    std::uint32_t dataBegin = 0;
    std::uint32_t dataEnd = 0;
};
static_assert(sizeof(TokenNode) == 32);

} // namespace qarmel
