// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tokens/TokenMessages.h"
#include "core/tokens/TokenTree.h"

#include <cstddef>
#include <string_view>
#include <vector>

// Reads a tokenized body backwards, from its last byte towards its first, one expression or one
// statement at a time. Failures name the offset in the file (`fileOffset` is where the body
// starts in it).
namespace qarmel {

inline constexpr Code kEndTag = 0xE5;
inline constexpr Code kCommentTag = 0xE6;
inline constexpr Code kColonTag = 0xE7;
inline constexpr Code kNewlineTag = 0xE8;
inline constexpr Code kEndOfProgramTag = 0xE9;
inline constexpr Code kCommandTag = 0xE4;
inline constexpr Code kSecondaryTag = 0xE3;

class TokenReader {
public:
    TokenReader(std::string_view body, std::size_t fileOffset);

    std::string_view body() const { return m_body; }
    // How many bytes are still unread: the next one is body()[unread() - 1].
    std::size_t unread() const { return m_unread; }
    // Inline: the reader asks for every byte, several times.
    void skip(std::size_t count)
    {
        if (m_unread < count)
            fail(TokenProblem::PastTheData, m_tagOffset);
        m_unread -= count;
    }
    Code peek()
    {
        if (m_unread == 0)
            fail(TokenProblem::PastTheData, m_tagOffset);
        return static_cast<Code>(m_body[m_unread - 1]);
    }
    Code take()
    {
        const Code code = peek();
        --m_unread;
        return code;
    }
    // Whether the next two bytes are the command prefix and `code`.
    bool nextIsCommand(Code code) const;

    // Reads one expression into `nodes` (cleared first); the root is node 0.
    void readExpression(std::vector<TokenNode> &nodes);
    // Reads one statement: a command, a comment or an expression.
    void readStatement(std::vector<TokenNode> &nodes);

    [[noreturn]] void fail(TokenProblem problem, std::size_t bodyOffset, std::string_view tag = {}) const;

private:
    struct Pending {
        std::uint32_t node;
        std::uint32_t read;
        Arity arity;
        bool defines; // Define: its value may be a block of statements
        bool valueIsBlock;
    };

    void read(std::vector<TokenNode> &nodes, bool statement);
    void beginNode(std::vector<TokenNode> &nodes, bool statement);
    void beginStatementTag(TokenNode &node, std::uint32_t index);
    void beginCommand(TokenNode &node, std::size_t at);
    void beginExpression(TokenNode &node, Code tag, std::size_t at);
    void beginSpecial(TokenNode &node, Code tag, bool secondary, std::size_t at);
    bool wantsOperand(Pending &pending);
    bool wantsTailOperand(const Pending &pending);
    void requireOperand();
    void readZeroEnded(TokenNode &node);
    void readNumberBytes(TokenNode &node);
    void readFloat(TokenNode &node);
    void skipDisplacement(const CommandTag &command);

    std::string_view m_body;
    std::size_t m_fileOffset;
    std::size_t m_unread;
    std::size_t m_tagOffset = 0;
    std::vector<Pending> m_pending;
};

bool isSeparatorOrEnd(Code code);

} // namespace qarmel
