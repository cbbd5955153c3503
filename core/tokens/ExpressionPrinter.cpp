// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/ExpressionPrinter.h"

#include "core/tokens/NumberText.h"
#include "core/tokens/PlausibleReadings.h"
#include "core/tokens/TokenMessages.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace qarmel {
namespace {

// Marks a work item that is text to append rather than a node to expand.
constexpr std::uint32_t kNoNode = std::numeric_limits<std::uint32_t>::max();

// Order of evaluation, 1 binding tightest.
constexpr std::uint8_t kAtomLevel = 1;
constexpr std::uint8_t kCallLevel = 3;
constexpr std::uint8_t kPostfixLevel = 4;
constexpr std::uint8_t kPowerLevel = 5; // the one right-associative level
constexpr std::uint8_t kNegationLevel = 6;
constexpr std::uint8_t kProductLevel = 8;
constexpr std::uint8_t kSumLevel = 9;

constexpr std::string_view kNegationSign = "\xAD";
constexpr std::string_view kAngle = "\x9F";
constexpr std::string_view kImaginaryUnit = "\x97";
constexpr std::string_view kCommentMarkText = "\xA9";
constexpr std::string_view kConcatenation = "&";

constexpr Code kPolarVector = 0x7B;
constexpr Code kSphericalVector = 0x7D;

// A set of kinds as bits: one test instead of a jump through a table for every node.
constexpr std::uint32_t kindBits(std::initializer_list<NodeKind> kinds)
{
    // A kind sets the bit numbered by its enumerator value, so this only works for kinds below 32.
    std::uint32_t bits = 0;
    for (const NodeKind kind : kinds)
        bits |= 1u << static_cast<unsigned>(kind);
    return bits;
}

// Kinds that appendLeaf prints whole, with no parts that could wait on the stack.
constexpr std::uint32_t kLeafKinds =
    kindBits({NodeKind::Name, NodeKind::String, NodeKind::Comment, NodeKind::Integer, NodeKind::Fraction,
              NodeKind::Float, NodeKind::ArbitraryReal, NodeKind::ArbitraryInteger, NodeKind::SystemVariable});

} // namespace

void ExpressionPrinter::print(const std::vector<TokenNode> &nodes, std::string &out, std::size_t fileOffset)
{
    // Set on every call, so one printer serves every statement of a body.
    m_nodes = &nodes;
    m_out = &out;
    m_fileOffset = fileOffset;
    m_work.clear();
    expand(0);
    while (!m_work.empty()) {
        // Items come off the back: the top of the stack is always the next part in output order.
        const Work work = m_work.back();
        m_work.pop_back();
        if (work.node == kNoNode) {
            // A text item holds a pointer and length, not a copy, so any text passed to text()
            // must still be alive when print pops it.
            out.append(work.text, work.length);
        } else if (work.parenthesized) {
            // The ")" is pushed below the node's own parts, so it comes off after all of them.
            out += '(';
            m_work.push_back({")", kNoNode, 1, false});
            expand(work.node);
        } else {
            expand(work.node);
        }
    }
}

// Inline, as every sign and every operand of a statement passes through these two. Until a part
// has to wait on the stack, the parts of a node go straight to the output: everything before the
// node has been printed already.
inline void ExpressionPrinter::text(std::string_view text)
{
    // Once any part of this node has been pushed, every later part must be pushed too, or it would
    // print before the waiting one.
    if (m_work.size() == m_laidOut)
        m_out->append(text);
    else
        m_work.push_back({text.data(), kNoNode, static_cast<std::uint16_t>(text.size()), false});
}

inline void ExpressionPrinter::operand(std::uint32_t child, Side side, std::uint8_t parentLevel)
{
    const bool parenthesized = needsParentheses(child, side, parentLevel);
    const TokenNode &node = (*m_nodes)[child];
    // A letter or constant is text, printed now or waiting as text: never expanded.
    if (!parenthesized && node.kind == NodeKind::Tagged && node.tag->shape == TagShape::Text) {
        text(node.tag->text);
        return;
    }
    // A leaf prints at once, with its parentheses, only while nothing waits; otherwise it waits as
    // a node like any other operand.
    if (m_work.size() == m_laidOut && isLeaf(node)) {
        if (parenthesized)
            *m_out += '(';
        appendLeaf(node);
        if (parenthesized)
            *m_out += ')';
        return;
    }
    m_work.push_back({nullptr, child, 0, parenthesized});
}

inline void ExpressionPrinter::arguments(std::uint32_t first, std::uint32_t end, std::string_view separator)
{
    // Children are walked from `first` up to the parent's end with next; every argument is free,
    // so none is parenthesized.
    for (std::uint32_t child = first; child < end; child = next(child)) {
        if (child != first)
            text(separator);
        operand(child, Side::Free, 0);
    }
}

std::uint32_t ExpressionPrinter::operandCount(std::uint32_t index) const
{
    std::uint32_t count = 0;
    // Counts the children of `index`: those from index + 1 up to next(index).
    for (std::uint32_t child = index + 1; child < next(index); child = next(child))
        ++count;
    return count;
}

// A node's parts are laid out on the stack in order from `m_laidOut` on, then turned round, so
// they come off in order.
inline void ExpressionPrinter::flush()
{
    // Parts pushed A, B, C become C, B, A, so A comes off first; one part or none needs no
    // turning.
    if (m_work.size() - m_laidOut > 1)
        std::reverse(m_work.begin() + static_cast<std::ptrdiff_t>(m_laidOut), m_work.end());
}

void ExpressionPrinter::appendData(std::uint32_t begin, std::uint32_t end)
{
    // A 13 is the calculator's line break, which the editor holds as "\r\n".
    std::string_view data = m_body.substr(begin, end - begin);
    // Each 13 in a name, string or comment becomes "\r\n" and every other code is copied: "a", 13,
    // "b" gives "a\r\nb".
    for (std::size_t lineBreak; (lineBreak = data.find('\r')) != std::string_view::npos;) {
        m_out->append(data.substr(0, lineBreak)).append("\r\n");
        data.remove_prefix(lineBreak + 1);
    }
    m_out->append(data);
}

inline std::uint8_t ExpressionPrinter::levelOf(std::uint32_t index) const
{
    // A LocalVariable node takes the level of the node it wraps, the one after it.
    while ((*m_nodes)[index].kind == NodeKind::LocalVariable)
        ++index;
    const TokenNode &node = (*m_nodes)[index];
    switch (node.kind) {
    case NodeKind::Tagged:
        if (node.tag->shape == TagShape::Text)
            return kAtomLevel;
        if (node.tag->shape == TagShape::Function)
            return kCallLevel;
        // A tag's own level wins; 0 leaves the level to the plausible reading.
        return node.tag->level != 0 ? node.tag->level : plausible::unplacedLevel(*node.tag);
    case NodeKind::Integer:
    case NodeKind::Float:
        // A negative number prints with the negation sign first, so it binds as a negation.
        return node.negative ? kNegationLevel : kAtomLevel;
    case NodeKind::Fraction:
        // A fraction prints as n/d, so it binds as a product.
        return kProductLevel;
    case NodeKind::UserCall:
    case NodeKind::PrimeCall:
        return kCallLevel;
    case NodeKind::Subscript:
    case NodeKind::DegreesMinutesSeconds:
        return kPostfixLevel;
    case NodeKind::Complex:
        // A complex value prints as a sum, a+b*i.
        return kSumLevel;
    case NodeKind::LogBase:
        return plausible::kConversionLevel;
    default:
        return kAtomLevel;
    }
}

// A negation needs no parentheses as a right operand: whatever follows it binds more loosely
// than the negation itself, so `x^−1` and `a*−b` read back as they are.
inline bool ExpressionPrinter::isNegation(std::uint32_t index) const
{
    while ((*m_nodes)[index].kind == NodeKind::LocalVariable)
        ++index;
    const TokenNode &node = (*m_nodes)[index];
    if (node.kind == NodeKind::Integer || node.kind == NodeKind::Float)
        return node.negative;
    // A prefix tag at the negation level counts as a negation too.
    return node.kind == NodeKind::Tagged && node.tag->shape == TagShape::Prefix && levelOf(index) == kNegationLevel;
}

// The calculator stores a chain typed without parentheses right-nested (a&b&c as a&(b&c)), as real
// files show for &; it prints back as typed.
inline bool ExpressionPrinter::continuesChain(const ExpressionTag &tag, std::uint32_t right) const
{
    const TokenNode &node = (*m_nodes)[right];
    // Only & is read as a chain, and only when the right child is the same tag; that child then
    // prints as a left operand, which at an equal level takes no parentheses.
    return tag.text == kConcatenation && node.kind == NodeKind::Tagged && node.tag == &tag;
}

inline bool ExpressionPrinter::needsParentheses(std::uint32_t child, Side side, std::uint8_t parentLevel) const
{
    // Most operands are free arguments: they skip working out a level.
    if (side == Side::Free)
        return false;
    const std::uint8_t level = levelOf(child);
    // Under a prefix or postfix sign, parentheses are needed only for an operand that binds more
    // loosely.
    if (side == Side::Operand)
        return level > parentLevel;
    // On the left, an equal level needs parentheses only at the power level, which groups from the
    // right: (a^b)^c keeps them, a-b as the left of + does not.
    if (side == Side::Left)
        return level > parentLevel || (level == parentLevel && parentLevel == kPowerLevel);
    // On the right, an equal level needs parentheses except at the power level: a-(b-c) keeps
    // them, a^b^c prints bare; a negation never takes them.
    return !isNegation(child) && (level > parentLevel || (level == parentLevel && parentLevel != kPowerLevel));
}

inline bool ExpressionPrinter::isLeaf(const TokenNode &node)
{
    if (node.kind == NodeKind::Tagged)
        return node.tag->shape == TagShape::Text;
    // Kinds outside kLeafKinds, such as List or Command, have parts and go through expand.
    return (kLeafKinds >> static_cast<unsigned>(node.kind) & 1) != 0;
}

inline void ExpressionPrinter::appendLeaf(const TokenNode &node)
{
    switch (node.kind) {
    case NodeKind::Tagged:
        m_out->append(node.tag->text);
        break;
    case NodeKind::Name:
        appendData(node.dataBegin, node.dataEnd);
        break;
    case NodeKind::String:
        m_out->push_back('"');
        appendData(node.dataBegin, node.dataEnd);
        m_out->push_back('"');
        break;
    case NodeKind::Comment:
        m_out->append(kCommentMarkText);
        appendData(node.dataBegin, node.dataEnd);
        break;
    case NodeKind::Integer:
        appendInteger(node, 0);
        break;
    case NodeKind::Fraction:
        appendInteger(node, 0);
        m_out->push_back('/');
        // The denominator prints in decimal, as the numerator does.
        appendDecimal(*m_out, denominator(node));
        break;
    case NodeKind::Float:
        if (node.negative)
            m_out->append(kNegationSign);
        appendFloatMagnitude(*m_out, m_body.substr(node.dataBegin, node.dataEnd - node.dataBegin));
        break;
    case NodeKind::ArbitraryReal:
    case NodeKind::ArbitraryInteger:
        m_out->append(node.kind == NodeKind::ArbitraryReal ? "@" : "@n").append(std::to_string(node.small));
        break;
    case NodeKind::SystemVariable:
        m_out->append(systemVariableTag(node.small)->name);
        break;
    default:
        break; // isLeaf lets no other kind through
    }
}

void ExpressionPrinter::expand(std::uint32_t index)
{
    const TokenNode &node = (*m_nodes)[index];
    // Called only when the node is the next thing in output order, so a leaf can go straight to
    // the output.
    if (isLeaf(node)) {
        appendLeaf(node);
        return;
    }
    // Parts pushed from this height on belong to this node; text and operand print straight while
    // the height is unchanged.
    m_laidOut = m_work.size();
    if (node.kind != NodeKind::Tagged) {
        expandSpecial(node, index);
        // The node's laid-out parts are turned round here, as for tagged nodes below.
        flush();
        return;
    }
    const ExpressionTag &tag = *node.tag;
    const std::uint32_t first = index + 1;
    const std::uint8_t level = levelOf(index);
    switch (tag.shape) {
    case TagShape::Function:
        text(tag.text);
        text("(");
        // A function tag's argument separator is one character kept in the tag.
        arguments(first, node.end, std::string_view(&tag.separator, 1));
        text(")");
        break;
    case TagShape::Prefix:
        text(tag.text);
        operand(first, Side::Operand, level);
        break;
    case TagShape::Postfix:
        operand(first, Side::Operand, level);
        text(tag.text);
        break;
    case TagShape::Infix: {
        const std::uint32_t second = next(first);
        // firstBelowIsLeft says which child is the left operand: when set, the first child is left
        // and the second right; otherwise the reverse.
        const std::uint32_t right = tag.firstBelowIsLeft ? second : first;
        operand(tag.firstBelowIsLeft ? first : second, Side::Left, level);
        text(tag.text);
        operand(right, continuesChain(tag, right) ? Side::Left : Side::Right, level);
        break;
    }
    default:
        break; // the reader lets no other shape through
    }
    flush();
}

// Below a fraction's numerator: the denominator's bytes, then its length.
std::string_view ExpressionPrinter::denominator(const TokenNode &fraction) const
{
    // The length code sits just below the numerator's data and the denominator's bytes below it:
    // for length 2 they are at dataBegin - 3 and dataBegin - 2.
    const std::size_t lengthAt = fraction.dataBegin - 1;
    const std::size_t length = static_cast<Code>(m_body[lengthAt]);
    return m_body.substr(lengthAt - length, length);
}

void ExpressionPrinter::appendInteger(const TokenNode &node, int bitsPerDigit)
{
    if (node.negative)
        m_out->append(kNegationSign);
    const std::string_view magnitude = m_body.substr(node.dataBegin, node.dataEnd - node.dataBegin);
    // 0 bits per digit means decimal; the callers pass 1 for binary and 4 for hexadecimal.
    if (bitsPerDigit == 0)
        appendDecimal(*m_out, magnitude);
    else
        appendInPowerOfTwoBase(*m_out, magnitude, bitsPerDigit);
}

void ExpressionPrinter::expandSpecial(const TokenNode &node, std::uint32_t index)
{
    const std::uint32_t first = index + 1;
    switch (node.kind) {
    case NodeKind::List: {
        // A non-empty list whose elements are all lists prints as a matrix, {{1,2},{3,4}} as
        // [[1,2][3,4]], when kListOfListsIsMatrix is set; an empty list keeps its braces.
        bool matrix = plausible::kListOfListsIsMatrix && first < node.end;
        for (std::uint32_t row = first; matrix && row < node.end; row = next(row))
            matrix = (*m_nodes)[row].kind == NodeKind::List;
        if (!matrix) {
            text("{");
            arguments(first, node.end, ",");
            text("}");
            break;
        }
        text("[");
        for (std::uint32_t row = first; row < node.end; row = next(row)) {
            text("[");
            arguments(row + 1, next(row), ",");
            text("]");
        }
        text("]");
        break;
    }
    case NodeKind::UserCall:
        // The callee is free, so it is never parenthesized; the arguments start at the second
        // child.
        operand(first, Side::Free, 0);
        text("(");
        arguments(next(first), node.end, ",");
        text(")");
        break;
    case NodeKind::Subscript:
        operand(first, Side::Operand, kPostfixLevel);
        text("[");
        arguments(next(first), node.end, ",");
        text("]");
        break;
    case NodeKind::DegreesMinutesSeconds: {
        static constexpr std::string_view kMarks[] = {"\xB0", "'", "\""};
        std::uint32_t part = first;
        // Up to three parts, each followed by its own mark in order; parts beyond three are left
        // out.
        for (std::uint32_t i = 0; part < node.end && i < 3; ++i, part = next(part)) {
            operand(part, Side::Operand, plausible::kAngleOperandLevel);
            text(kMarks[i]);
        }
        break;
    }
    case NodeKind::Complex:
        // The first child is the part multiplied by the imaginary unit and the second is printed
        // first: children (b, a) print as a+b*i.
        operand(next(first), Side::Left, kSumLevel);
        text("+");
        operand(first, Side::Left, kProductLevel);
        text("*");
        text(kImaginaryUnit);
        break;
    case NodeKind::Vector:
        expandVector(node, index);
        break;
    case NodeKind::PolarComplex:
        text("(");
        // As for Complex, the children print in reverse: the second before the angle sign, the
        // first after it.
        operand(next(first), Side::Operand, plausible::kAngleOperandLevel);
        text(kAngle);
        operand(first, Side::Operand, plausible::kAngleOperandLevel);
        text(")");
        break;
    case NodeKind::BinaryInteger:
    case NodeKind::HexInteger: {
        const TokenNode &integer = (*m_nodes)[first];
        // A base prefix must wrap an Integer node; anything else fails as malformed at the node's
        // offset in the file.
        if (integer.kind != NodeKind::Integer)
            throwTokenProblem(TokenProblem::Malformed, m_fileOffset + node.offset);
        // Appended straight to the output: nothing of this node has been laid out yet, so the
        // order holds.
        m_out->append(node.kind == NodeKind::BinaryInteger ? "0b" : "0h");
        appendInteger(integer, node.kind == NodeKind::BinaryInteger ? 1 : 4);
        break;
    }
    case NodeKind::LogBase:
        operand(first, Side::Operand, plausible::kConversionLevel);
        // The first child is printed as an operand at the conversion level, and the second as the
        // argument of logbase.
        text(QARMEL_CONVERSION_TRIANGLE "logbase(");
        operand(next(first), Side::Free, 0);
        text(")");
        break;
    case NodeKind::PrimeCall:
        // The callee binds as a call, so anything looser is parenthesized before the "'(".
        operand(first, Side::Operand, kCallLevel);
        text("'(");
        operand(next(first), Side::Free, 0);
        text(")");
        break;
    case NodeKind::LocalVariable:
        // A local variable prints as the node it wraps.
        operand(first, Side::Free, 0);
        break;
    case NodeKind::Command:
        expandCommand(node, index);
        break;
    default:
        break; // leaves and tagged nodes are printed by expand
    }
}

void ExpressionPrinter::expandCommand(const TokenNode &node, std::uint32_t index)
{
    const CommandTag &command = *commandTag(node.code);
    const std::string_view separator(&command.separator, 1);
    text(command.name);
    // The arguments follow a space only when the command has children, and are parted by the
    // command's one-character separator.
    if (node.end > index + 1) {
        text(" ");
        arguments(index + 1, node.end, separator);
    }
    if (node.valueIsBlock)
        text(separator);
    if (!command.suffix.empty()) // most commands have none: nothing to wait on the stack
        text(command.suffix);
}

// [r,∠θ], [r,∠θ,z] and [r,∠θ,∠φ]: the operand is the one-row matrix [[r,θ…]].
void ExpressionPrinter::expandVector(const TokenNode &node, std::uint32_t index)
{
    const std::uint32_t matrix = index + 1;
    const std::uint32_t row = matrix + 1;
    // The polar form has two parts, radius and angle; the other two codes have three.
    const std::uint32_t parts = node.code == kPolarVector ? 2 : 3;
    const TokenNode &outer = (*m_nodes)[matrix];
    // The operand must be one list holding exactly one list of `parts` elements; anything else
    // fails as malformed.
    if (outer.kind != NodeKind::List || operandCount(matrix) != 1 || (*m_nodes)[row].kind != NodeKind::List
        || operandCount(row) != parts)
        throwTokenProblem(TokenProblem::Malformed, m_fileOffset + node.offset);
    const std::uint32_t radius = row + 1;
    const std::uint32_t angle = next(radius);
    text("[");
    operand(radius, Side::Free, 0);
    text(",");
    text(kAngle);
    operand(angle, Side::Free, 0);
    if (parts == 3) {
        text(",");
        // Only the spherical code marks its third part as an angle; the other three-part form
        // prints it plain.
        if (node.code == kSphericalVector)
            text(kAngle);
        operand(next(angle), Side::Free, 0);
    }
    text("]");
}

} // namespace qarmel
