// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tokens/TokenTree.h"

#include <string>
#include <string_view>
#include <vector>

// Prints a statement's tree as the calculator's editor shows it: operators with exactly the
// parentheses the order of evaluation needs, calls, lists, matrices, commands and comments.
// Works with its own stack, so however deep the nesting it uses no more of the call stack.
namespace qarmel {

class ExpressionPrinter {
public:
    explicit ExpressionPrinter(std::string_view body) : m_body(body) {}

    // Appends the tree rooted at node 0 of `nodes` to `out`. Throws Failure for a vector whose
    // parts do not fit (`fileOffset` is where the body starts in the file).
    void print(const std::vector<TokenNode> &nodes, std::string &out, std::size_t fileOffset);

private:
    enum class Side : std::uint8_t { Free, Left, Right, Operand };

    // Sixteen bytes: every part of a statement that has to wait passes through the stack.
    struct Work {
        const char *text; // printed as it is when `node` is kNoNode
        std::uint32_t node;
        std::uint16_t length; // of `text`: signs and names, never long
        bool parenthesized;
    };

    // Whether a node prints whole at once: it has no operands that could wait on the stack.
    static bool isLeaf(const TokenNode &node);
    void appendLeaf(const TokenNode &node);
    void expand(std::uint32_t index);
    void expandSpecial(const TokenNode &node, std::uint32_t index);
    void expandCommand(const TokenNode &node, std::uint32_t index);
    void expandVector(const TokenNode &node, std::uint32_t index);
    // The operands from `first` up to `end` (where the parent's subtree ends), separated.
    void arguments(std::uint32_t first, std::uint32_t end, std::string_view separator);
    std::uint32_t operandCount(std::uint32_t index) const;
    void appendInteger(const TokenNode &node, int bitsPerDigit);
    std::string_view denominator(const TokenNode &fraction) const;
    std::uint32_t next(std::uint32_t index) const { return (*m_nodes)[index].end; }
    void text(std::string_view text);
    void operand(std::uint32_t child, Side side, std::uint8_t parentLevel);
    void flush();
    void appendData(std::uint32_t begin, std::uint32_t end);
    std::uint8_t levelOf(std::uint32_t index) const;
    bool isNegation(std::uint32_t index) const;
    bool continuesChain(const ExpressionTag &tag, std::uint32_t right) const;
    bool needsParentheses(std::uint32_t child, Side side, std::uint8_t parentLevel) const;

    std::string_view m_body;
    const std::vector<TokenNode> *m_nodes = nullptr;
    std::string *m_out = nullptr;
    std::size_t m_fileOffset = 0;
    std::vector<Work> m_work;
    std::size_t m_laidOut = 0; // where the parts of the node being laid out begin
};

} // namespace qarmel
