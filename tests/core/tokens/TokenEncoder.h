// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds tokenized bytes from small expression trees, the way the calculator stores them, with
// the text each tree prints as: every node knows its bytes (file order: deepest first, tag last),
// its text and its level in the order of evaluation (1 binds tightest).
namespace qarmel::test {

struct Expr {
    std::string bytes;
    std::string text;
    int level = 1;
    bool negation = false; // a negation sign starts it and covers only what binds tighter
    bool list = false;
};

inline std::string byte(int code)
{
    return std::string(1, static_cast<char>(code));
}

inline Expr var(char letter)
{
    const int code = letter >= 'r' ? 0x02 + (letter - 'r') : (letter == 'q' ? 0x1B : 0x0B + (letter - 'a'));
    return {byte(code), std::string(1, letter)};
}

inline Expr name(const std::string &name)
{
    return {byte(0) + name + byte(0), name};
}

inline Expr str(const std::string &text)
{
    return {byte(0) + text + byte(0) + byte(0x2D), "\"" + text + "\""};
}

inline std::string magnitude(std::uint64_t value)
{
    std::string bytes;
    for (; value > 0; value >>= 8)
        bytes += byte(static_cast<int>(value & 0xFF));
    return bytes + byte(static_cast<int>(bytes.size()));
}

inline Expr num(std::int64_t value)
{
    const std::uint64_t size = value < 0 ? static_cast<std::uint64_t>(-value) : static_cast<std::uint64_t>(value);
    if (value < 0)
        return {magnitude(size) + byte(0x20), "\xAD" + std::to_string(size), 6, true};
    return {magnitude(size) + byte(0x1F), std::to_string(size)};
}

enum class Side { Left, Right, Operand };

inline std::string operandText(const Expr &e, Side side, int parent)
{
    const bool wrap = side == Side::Operand ? e.level > parent
                      : side == Side::Left  ? e.level > parent || (e.level == parent && parent == 5)
                                            : !e.negation && (e.level > parent || (e.level == parent && parent != 5));
    return wrap ? "(" + e.text + ")" : e.text;
}

// `tag` in file order (a secondary tag is its code then 0xE3). `firstBelowIsLeft`: the left
// operand lies directly below the tag (^, =, and …); otherwise the left one is deepest (+, -, →).
inline Expr infix(const std::string &tag, const std::string &symbol, int level, const Expr &left, const Expr &right,
                  bool firstBelowIsLeft = false)
{
    const std::string bytes = firstBelowIsLeft ? right.bytes + left.bytes : left.bytes + right.bytes;
    return {bytes + tag, operandText(left, Side::Left, level) + symbol + operandText(right, Side::Right, level), level};
}

inline Expr add(const Expr &a, const Expr &b)
{
    return infix(byte(0x8B), "+", 9, a, b);
}
inline Expr sub(const Expr &a, const Expr &b)
{
    return infix(byte(0x8D), "-", 9, a, b);
}
inline Expr mul(const Expr &a, const Expr &b)
{
    return infix(byte(0x8F), "*", 8, a, b);
}
inline Expr div(const Expr &a, const Expr &b)
{
    return infix(byte(0x91), "/", 8, a, b);
}
inline Expr pow(const Expr &a, const Expr &b)
{
    return infix(byte(0x93), "^", 5, a, b, true);
}
inline Expr eq(const Expr &a, const Expr &b)
{
    return infix(byte(0x87), "=", 10, a, b, true);
}
inline Expr lt(const Expr &a, const Expr &b)
{
    return infix(byte(0x85), "<", 10, a, b, true);
}
inline Expr and_(const Expr &a, const Expr &b)
{
    return infix(byte(0x84), " and ", 12, a, b, true);
}
inline Expr or_(const Expr &a, const Expr &b)
{
    return infix(byte(0x83), " or ", 13, a, b, true);
}
inline Expr with(const Expr &a, const Expr &b)
{
    return infix(byte(0x81), "|", 14, a, b, true);
}
// The calculator stores a typed a&b&c right-nested, and it prints so again.
inline Expr concat(const Expr &a, const Expr &b)
{
    const std::string tag = byte(0x14) + byte(0xE3);
    Expr right = b;
    if (b.bytes.ends_with(tag))
        right.level = 0;
    return infix(tag, "&", 7, a, right);
}
inline Expr store(const Expr &value, const Expr &target)
{
    return infix(byte(0x80), "\x16", 15, value, target);
}

inline Expr neg(const Expr &e)
{
    return {e.bytes + byte(0x7A), "\xAD" + operandText(e, Side::Operand, 6), 6, true};
}

inline Expr not_(const Expr &e)
{
    return {e.bytes + byte(0x79), "not " + operandText(e, Side::Operand, 11), 11};
}

inline Expr factorial(const Expr &e)
{
    return {e.bytes + byte(0x76), operandText(e, Side::Operand, 4) + "!", 4};
}

inline std::string joined(const std::vector<Expr> &items, std::string *bytes)
{
    std::string text;
    for (std::size_t i = items.size(); i-- > 0;)
        *bytes += items[i].bytes;
    for (std::size_t i = 0; i < items.size(); ++i)
        text += (i > 0 ? "," : "") + items[i].text;
    return text;
}

// A built-in function of fixed operand count (`tail` false) or with an END_TAG-ended tail.
inline Expr fn(const std::string &tag, const std::string &name, const std::vector<Expr> &args, bool tail = false)
{
    std::string bytes = tail ? byte(0xE5) : "";
    const std::string text = joined(args, &bytes);
    return {bytes + tag, name + "(" + text + ")", 3};
}

// A list whose elements are all lists is a matrix, printed row by row: [[1,2][3,4]].
inline Expr list(const std::vector<Expr> &items)
{
    std::string bytes = byte(0xE5);
    const std::string text = joined(items, &bytes);
    bool matrix = !items.empty();
    std::string rows;
    for (const Expr &item : items) {
        matrix = matrix && item.list;
        rows += "[" + item.text.substr(1, item.text.size() - 2) + "]";
    }
    return {bytes + byte(0xD9), matrix ? "[" + rows + "]" : "{" + text + "}", 1, false, true};
}

inline Expr call(const Expr &function, const std::vector<Expr> &args)
{
    std::string bytes = byte(0xE5);
    const std::string text = joined(args, &bytes);
    return {bytes + function.bytes + byte(0xDA), function.text + "(" + text + ")", 3};
}

// One piece of a program in reading order: a statement or a separator.
struct Piece {
    std::string bytes;
    std::string text;
};

inline Piece statement(const Expr &e)
{
    return {e.bytes, e.text};
}

// A command with its arguments, first argument directly below the code; `displacement` bytes of
// jump distance lie between the code and the arguments.
inline Piece command(int code, const std::string &name, const std::vector<Expr> &args = {}, bool tail = false,
                     int displacement = 0)
{
    std::string bytes = tail ? byte(0xE5) : "";
    const std::string text = joined(args, &bytes);
    return {bytes + std::string(static_cast<std::size_t>(displacement), '\x12') + byte(code) + byte(0xE4),
            name + (args.empty() ? "" : " " + text)};
}

inline Piece newline(int indent = 0)
{
    return {byte(indent) + byte(0xE8), "\r\n" + std::string(static_cast<std::size_t>(indent), ' ')};
}

inline Piece colon(int spaces = 0)
{
    return {byte(spaces) + byte(0xE7), ":" + std::string(static_cast<std::size_t>(spaces), ' ')};
}

// As the calculator stores it: spaces at the start are part of the text, the byte below the tag is 0.
inline Piece comment(const std::string &text)
{
    return {byte(0) + text + byte(0) + byte(0) + byte(0xE6), "\xA9" + text};
}

// The whole body: pieces in reading order (the first line's statement first), stored the other
// way round, then the parameters (the first one highest), in-use counter, flags and 0xDC.
inline std::string body(const std::vector<Piece> &pieces, const std::vector<Expr> &parameters = {})
{
    std::string bytes = byte(0xE9);
    for (std::size_t i = pieces.size(); i-- > 0;)
        bytes += pieces[i].bytes;
    bytes += byte(0xE5);
    for (std::size_t i = parameters.size(); i-- > 0;)
        bytes += parameters[i].bytes;
    return bytes + byte(0) + byte(0) + byte(0) + byte(0xDC);
}

inline std::string textOf(const std::vector<Piece> &pieces, const std::string &parameterLine = "()")
{
    std::string text = parameterLine + "\r\n";
    for (const Piece &piece : pieces)
        text += piece.text;
    return text;
}

} // namespace qarmel::test
