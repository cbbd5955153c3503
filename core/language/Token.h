// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// One word or sign of a program, as the lexer finds it.
namespace qarmel {

enum class TokenKind : std::uint8_t {
    Instruction, // a built-in instruction, block words (If, EndFor, …) included
    Function, // a built-in function
    SystemVariable, // a built-in system variable (xmin, ok, …) or constant (true, false, undef)
    UserName, // any other name; may be folder-qualified (main\x)
    LabelName, // the name after Lbl or Goto, or after the comma of a Toolbar's Item "…", or Title "…",
    Number, // decimal with optional exponent (code 149), 0b… and 0h… literals
    String, // from a double quote to the closing one or to the end of the line
    Comment, // from the comment mark (code 169) to the end of the line
    StoreArrow, // code 22
    Operator, // + - * / ^ = ≠ < ≤ > ≥ and the other signs, and, or, xor, not, ▸Dec, …
    Bracket, // ( ) [ ] { }
    Comma,
    Colon, // the statement separator
    Unknown, // a code that belongs to no token
};

struct Token {
    int position = 0;
    int length = 0;
    TokenKind kind = TokenKind::Unknown;
    std::int16_t command = -1; // the built-in named, as its index in commands(); -1 for none

    int end() const { return position + length; }
    friend bool operator==(const Token &, const Token &) = default;
};

} // namespace qarmel
