// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/TokenReader.h"

#include "core/tokens/PlausibleReadings.h"

#include <array>
#include <cstdio>
#include <utility>

namespace qarmel {
namespace {

constexpr Code kSystemVariablePrefix = 0x1C;

// Tags whose operands or data the reader lays out itself; every other row follows its shape.
constexpr std::pair<Code, NodeKind> kPrimarySpecials[] = {
    {0x00, NodeKind::Name},
    {0x1C, NodeKind::SystemVariable},
    {0x1D, NodeKind::ArbitraryReal},
    {0x1E, NodeKind::ArbitraryInteger},
    {0x1F, NodeKind::Integer},
    {0x20, NodeKind::Integer},
    {0x21, NodeKind::Fraction},
    {0x22, NodeKind::Fraction},
    {0x23, NodeKind::Float},
    {0x2D, NodeKind::String},
    {0x7B, NodeKind::Vector},
    {0x7C, NodeKind::Vector},
    {0x7D, NodeKind::Vector},
    {0x9D, NodeKind::Complex},
    {0xCD, NodeKind::DegreesMinutesSeconds},
    {0xD5, NodeKind::Subscript},
    {0xD9, NodeKind::List},
    {0xDA, NodeKind::UserCall},
    {0xF0, NodeKind::LocalVariable},
    {0xF2, NodeKind::PrimeCall},
};
constexpr std::pair<Code, NodeKind> kSecondarySpecials[] = {
    {0x26, NodeKind::PolarComplex},
    {0x2B, NodeKind::BinaryInteger},
    {0x2C, NodeKind::HexInteger},
    {0x62, NodeKind::LogBase},
};
constexpr Code kNegativeInteger = 0x20;
constexpr Code kNegativeFraction = 0x22;

template <std::size_t N>
constexpr std::array<NodeKind, 256> kindsByCode(const std::pair<Code, NodeKind> (&specials)[N])
{
    // Codes the list omits keep a value-initialized kind; beginSpecial only runs for rows of shape
    // Special.
    std::array<NodeKind, 256> kinds{};
    for (const auto &[code, kind] : specials)
        kinds[code] = kind;
    return kinds;
}

constexpr auto kPrimaryKinds = kindsByCode(kPrimarySpecials);
constexpr auto kSecondaryKinds = kindsByCode(kSecondarySpecials);

// A user call's name, then its arguments up to END_TAG.
constexpr Arity kUserCallArity{ArgumentRule::Tail, 1, kUnlimitedOperands};

constexpr std::size_t kFloatBytes = 9;

// Names a tag's one or two bytes for messages; sixteen characters hold the two-byte form with its
// terminator.
std::string tagText(Code prefix, std::optional<Code> code = std::nullopt)
{
    char text[16];
    if (code)
        std::snprintf(text, sizeof text, "0x%02X 0x%02X", prefix, *code);
    else
        std::snprintf(text, sizeof text, "0x%02X", prefix);
    return text;
}

bool hasOperands(const Arity &arity)
{
    // Only a rule fixed at zero asks for nothing. A tail or unsure rule always gets a pending
    // entry, even when it closes at once.
    return arity.rule != ArgumentRule::Fixed || arity.least > 0;
}

// No operand starts with a command, END_TAG, comment, separator or end byte.
bool startsNoOperand(Code code)
{
    return code >= kCommandTag && code <= kEndOfProgramTag;
}

} // namespace

bool isSeparatorOrEnd(Code code)
{
    return code == kColonTag || code == kNewlineTag || code == kEndOfProgramTag;
}

// m_unread counts the bytes still unread. It starts at the body's size because reading runs from
// the last byte toward the first.
TokenReader::TokenReader(std::string_view body, std::size_t fileOffset)
    : m_body(body), m_fileOffset(fileOffset), m_unread(body.size())
{
}

void TokenReader::fail(TokenProblem problem, std::size_t bodyOffset, std::string_view tag) const
{
    throwTokenProblem(problem, m_fileOffset + bodyOffset, tag);
}

bool TokenReader::nextIsCommand(Code code) const
{
    // The byte just below the cursor must be the command tag, and the byte below that the
    // command's code, the order beginCommand reads them in.
    return m_unread >= 2 && static_cast<Code>(m_body[m_unread - 1]) == kCommandTag
           && static_cast<Code>(m_body[m_unread - 2]) == code;
}

void TokenReader::readExpression(std::vector<TokenNode> &nodes)
{
    read(nodes, false);
}

void TokenReader::readStatement(std::vector<TokenNode> &nodes)
{
    read(nodes, true);
}

void TokenReader::read(std::vector<TokenNode> &nodes, bool statement)
{
    // Nodes come out in preorder, each followed by its operands' subtrees. m_pending holds the
    // nodes still owed operands: after each node begins, finished entries are popped and their
    // `end` set, or the innermost entry's count rises and its next operand begins.
    nodes.clear();
    m_pending.clear();
    // An expression must open with an operand; a statement may instead open with a command or a
    // comment.
    if (!statement)
        requireOperand();
    // One place that begins nodes and one that asks for operands, so both are inlined here.
    for (bool top = true;; top = false) {
        beginNode(nodes, top && statement);
        for (;;) {
            if (m_pending.empty())
                return;
            Pending &pending = m_pending.back();
            if (wantsOperand(pending)) {
                ++pending.read;
                break;
            }
            TokenNode &node = nodes[pending.node];
            // The subtree is complete, so `end` is the node count: a tag at index 4 with two leaf
            // operands gets end 7.
            node.end = static_cast<std::uint32_t>(nodes.size());
            node.valueIsBlock = pending.valueIsBlock;
            m_pending.pop_back();
        }
    }
}

inline void TokenReader::requireOperand()
{
    const Code next = peek();
    if (startsNoOperand(next))
        fail(TokenProblem::Unclosed, m_unread - 1);
}

inline bool TokenReader::wantsTailOperand(const Pending &pending)
{
    if (peek() == kEndTag) {
        // An END_TAG closes a tail only after `least` operands. It is consumed so that the parent
        // sees the byte below it.
        if (pending.read < pending.arity.least)
            fail(TokenProblem::Unclosed, m_unread - 1);
        take();
        return false;
    }
    requireOperand();
    return true;
}

inline bool TokenReader::wantsOperand(Pending &pending)
{
    // Define f(x)=Func …: the value is the run of statements that follows, read as statements.
    if (pending.defines && pending.read == 1 && (nextIsCommand(0x17) || nextIsCommand(0x19))) {
        pending.valueIsBlock = true;
        return false;
    }
    const ArgumentRule rule =
        pending.arity.rule == ArgumentRule::UnsureTail ? plausible::kUnsureTailReading : pending.arity.rule;
    switch (rule) {
    case ArgumentRule::Fixed:
        if (pending.read >= pending.arity.least)
            return false;
        requireOperand();
        return true;
    case ArgumentRule::Tail:
    case ArgumentRule::UnsureTail:
        return wantsTailOperand(pending);
    case ArgumentRule::UnsureCount:
        break;
    }
    // Under UnsureCount an END_TAG closes the list. Otherwise operands are read while the next
    // byte can start one and `most` is not reached, so a separator or command also ends the list.
    const Code next = peek();
    if (next == kEndTag) {
        take();
        return false;
    }
    return !startsNoOperand(next) && pending.read < pending.arity.most;
}

inline void TokenReader::beginNode(std::vector<TokenNode> &nodes, bool statement)
{
    const Code tag = peek();
    const std::size_t at = m_unread - 1;
    m_tagOffset = at;
    --m_unread;
    const auto index = static_cast<std::uint32_t>(nodes.size());
    TokenNode &node = nodes.emplace_back();
    node.offset = static_cast<std::uint32_t>(at);
    node.code = tag;
    // A node with no operands spans only itself; a node that takes operands gets its real end when
    // it is popped.
    node.end = index + 1;
    if (statement && startsNoOperand(tag)) {
        beginStatementTag(node, index);
        return;
    }
    beginExpression(node, tag, at);
    // A user call takes kUserCallArity in place of its row's arity: its name, then arguments up to
    // END_TAG.
    const Arity &arity = node.kind == NodeKind::UserCall ? kUserCallArity : node.tag->arity;
    if (hasOperands(arity))
        m_pending.push_back({index, 0, arity, false, false});
}

// A command or a comment; the other tags that start no operand start no statement either.
void TokenReader::beginStatementTag(TokenNode &node, std::uint32_t index)
{
    const std::size_t at = node.offset;
    if (node.code == kCommentTag) {
        // Below the tag a zero, then the text ended by its own zero; the calculator keeps the
        // spaces at the comment's start inside the text.
        node.kind = NodeKind::Comment;
        // Both bytes below the tag must be zero, else the comment is malformed; the text then runs
        // down to the next zero.
        if (take() != 0 || take() != 0)
            fail(TokenProblem::Malformed, at);
        readZeroEnded(node);
        return;
    }
    if (node.code != kCommandTag)
        fail(TokenProblem::Unclosed, at);
    beginCommand(node, at);
    // beginCommand has already put the command's own code in node.code and failed on an unknown
    // code, so this row exists.
    const CommandTag &command = *commandTag(node.code);
    if (hasOperands(command.arity))
        m_pending.push_back({index, 0, command.arity, command.separator == '=', false});
}

void TokenReader::beginCommand(TokenNode &node, std::size_t at)
{
    const Code code = take();
    const CommandTag *command = commandTag(code);
    if (!command || command->name.empty())
        fail(TokenProblem::UnknownTag, at, tagText(kCommandTag, code));
    node.kind = NodeKind::Command;
    node.code = code;
    skipDisplacement(*command);
}

void TokenReader::skipDisplacement(const CommandTag &command)
{
    if (command.displacement != kDisputedDisplacement) {
        skip(static_cast<std::size_t>(command.displacement));
        return;
    }
    // Candidates are tried in order; the first that leaves a separator or end as the next byte
    // wins, and with none the first is used. With a newline two bytes down, 2 is skipped unless
    // the next byte is already one.
    for (const int candidate : plausible::kEndTryDisplacements) {
        const auto bytes = static_cast<std::size_t>(candidate);
        if (m_unread > bytes && isSeparatorOrEnd(static_cast<Code>(m_body[m_unread - 1 - bytes]))) {
            skip(bytes);
            return;
        }
    }
    skip(static_cast<std::size_t>(plausible::kEndTryDisplacements[0]));
}

inline void TokenReader::beginExpression(TokenNode &node, Code tag, std::size_t at)
{
    const bool secondary = tag == kSecondaryTag;
    // A secondary tag's code is the byte below it, and messages name both bytes.
    const Code code = secondary ? take() : tag;
    const ExpressionTag *row = secondary ? secondaryTag(code) : primaryTag(code);
    if (!row || row->shape == TagShape::NotInExpressions)
        fail(row ? TokenProblem::NotInPrograms : TokenProblem::UnknownTag, at,
             secondary ? tagText(tag, code) : tagText(tag));
    node.tag = row;
    node.code = code;
    if (row->shape == TagShape::Special)
        beginSpecial(node, code, secondary, at);
}

void TokenReader::beginSpecial(TokenNode &node, Code code, bool secondary, std::size_t at)
{
    node.kind = secondary ? kSecondaryKinds[code] : kPrimaryKinds[code];
    switch (node.kind) {
    case NodeKind::Name:
        readZeroEnded(node);
        if (node.dataBegin == node.dataEnd)
            fail(TokenProblem::Malformed, at);
        break;
    case NodeKind::String:
        // A string has one zero byte below its tag, then text running down to the next zero.
        if (take() != 0)
            fail(TokenProblem::Malformed, at);
        readZeroEnded(node);
        break;
    case NodeKind::Integer:
        // The sign lives in the tag code, and the bytes hold only the magnitude.
        node.negative = code == kNegativeInteger;
        readNumberBytes(node);
        break;
    case NodeKind::Fraction:
        node.negative = code == kNegativeFraction;
        readNumberBytes(node);
        // After the numerator comes the denominator's length byte; the length byte and that many
        // bytes are skipped.
        skip(std::size_t{peek()} + 1); // the denominator's length and bytes, found by the printer below
        break;
    case NodeKind::Float:
        readFloat(node);
        break;
    case NodeKind::ArbitraryReal:
    case NodeKind::ArbitraryInteger:
        node.small = take();
        break;
    case NodeKind::SystemVariable: {
        node.small = take();
        if (!systemVariableTag(node.small))
            fail(TokenProblem::UnknownTag, at, tagText(kSystemVariablePrefix, node.small));
        break;
    }
    default:
        break; // operands follow by the row's arity
    }
}

void TokenReader::readZeroEnded(TokenNode &node)
{
    const std::size_t end = m_unread;
    // The data run from just above the nearest zero below the cursor up to the cursor, and the
    // zero is consumed. With m_unread 5 and a zero at 2, the data are bytes 3 and 4, and m_unread
    // becomes 2.
    const std::size_t zero = m_body.substr(0, end).rfind('\0');
    if (zero == std::string_view::npos)
        fail(TokenProblem::PastTheData, m_tagOffset);
    node.dataBegin = static_cast<std::uint32_t>(zero + 1);
    node.dataEnd = static_cast<std::uint32_t>(end);
    m_unread = zero;
}

inline void TokenReader::readNumberBytes(TokenNode &node)
{
    const std::size_t length = take();
    // The length byte sits above its bytes: with m_unread 10 and length 2 at index 9, the data are
    // bytes 7 and 8.
    skip(length);
    node.dataBegin = static_cast<std::uint32_t>(m_unread);
    node.dataEnd = static_cast<std::uint32_t>(m_unread + length);
}

void TokenReader::readFloat(TokenNode &node)
{
    skip(kFloatBytes);
    node.dataBegin = static_cast<std::uint32_t>(m_unread);
    node.dataEnd = static_cast<std::uint32_t>(m_unread + kFloatBytes);
    // The first byte's top bit is the sign, the same bit appendFloatMagnitude masks off.
    node.negative = (static_cast<Code>(m_body[m_unread]) & 0x80) != 0;
    for (std::size_t i = m_unread + 2; i < node.dataEnd; ++i) {
        const auto digits = static_cast<Code>(m_body[i]);
        // Each nibble of the seven digit bytes must be 0 to 9, so appendFloatMagnitude turns every
        // one into a digit character.
        if ((digits >> 4) > 9 || (digits & 0x0F) > 9)
            fail(TokenProblem::Malformed, m_tagOffset);
    }
}

} // namespace qarmel
