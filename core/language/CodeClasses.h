// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CharacterCodes.h"
#include "core/text/FoldedCase.h"

#include <array>

// What each calculator code can be in a program, as one table lookup.
namespace qarmel {

inline constexpr Code kExponentMark = 149;
inline constexpr Code kNegation = 173;
inline constexpr Code kConversionArrow = 18;
inline constexpr Code kSuperscriptTwo = 178;
inline constexpr Code kInverseMark = 180;

enum class CodeClass : unsigned char {
    Other,
    Space,
    LineBreak,
    Letter, // starts and continues a name: Latin, Greek (but π) and accented letters, "_"
    Digit,
    Quote,
    Comment,
    Store,
    Operator,
    Bracket,
    Comma,
    Colon,
    Constant, // π, ℯ, i and ∞ stand alone
};

namespace detail {

constexpr std::array<CodeClass, kCodeCount> makeCodeClasses()
{
    std::array<CodeClass, kCodeCount> classes{};
    auto set = [&](int code, CodeClass c) { classes[static_cast<std::size_t>(code)] = c; };
    for (int c = 'a'; c <= 'z'; ++c)
        set(c, CodeClass::Letter);
    for (int c = 'A'; c <= 'Z'; ++c)
        set(c, CodeClass::Letter);
    for (int c = 128; c <= 148; ++c)
        set(c, CodeClass::Letter);
    for (int c = 192; c <= 255; ++c)
        set(c, CodeClass::Letter);
    for (int c = '0'; c <= '9'; ++c)
        set(c, CodeClass::Digit);
    for (const char c : std::string_view("+-*/^=<>!&|'#%;.@\\"))
        set(static_cast<unsigned char>(c), CodeClass::Operator);
    for (const int c : {28,  29,  30,  31,  152, 153, 156, 157, 158, 159, 170,
                        173, 176, 177, 178, 179, 180, 184, 185, 215, 247, int{kConversionArrow}})
        set(c, CodeClass::Operator);
    for (const char c : std::string_view("()[]{}"))
        set(static_cast<unsigned char>(c), CodeClass::Bracket);
    for (const int c : {140, 150, 151, 190})
        set(c, CodeClass::Constant);
    set('_', CodeClass::Letter);
    set(' ', CodeClass::Space);
    // A carriage return is blank; a line feed alone is a character like any other, so only the
    // pair "\r\n" breaks a line.
    set('\r', CodeClass::LineBreak);
    set('"', CodeClass::Quote);
    set(kCommentMark, CodeClass::Comment);
    set(kStoreArrow, CodeClass::Store);
    set(',', CodeClass::Comma);
    set(':', CodeClass::Colon);
    return classes;
}

inline constexpr std::array<CodeClass, kCodeCount> kCodeClasses = makeCodeClasses();

} // namespace detail

constexpr CodeClass codeClass(char c)
{
    return detail::kCodeClasses[static_cast<unsigned char>(c)];
}

// Codes that may join a name to the rest of a built-in name: mat▸list, cos´, Σx², ℯ^.
constexpr bool joinsBuiltInName(char c)
{
    const Code code = static_cast<Code>(c);
    return code == kConversionArrow || code == kInverseMark || code == kSuperscriptTwo || c == '^';
}

// Brackets by comparison, not by searching a string: the checker asks this for every bracket.
constexpr bool isOpeningBracket(char c)
{
    return c == '(' || c == '[' || c == '{';
}

// The bracket that closes the opening one.
constexpr char closingBracketOf(char opener)
{
    return opener == '(' ? ')' : opener == '[' ? ']' : '}';
}

constexpr bool isNameCode(char c)
{
    const CodeClass k = codeClass(c);
    return k == CodeClass::Letter || k == CodeClass::Digit;
}

namespace detail {

constexpr std::array<Code, kCodeCount> makeFoldedNameCodes()
{
    std::array<Code, kCodeCount> folded{};
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        const char c = static_cast<char>(code);
        if (isNameCode(c))
            folded[code] = static_cast<Code>(foldedCase(c));
    }
    return folded;
}

inline constexpr std::array<Code, kCodeCount> kFoldedNameCodes = makeFoldedNameCodes();

} // namespace detail

// A name code with its Latin letter folded to lower case, or 0 for a code that is no name code:
// one look-up both ends a name's run and builds its key.
constexpr Code foldedNameCode(char c)
{
    return detail::kFoldedNameCodes[static_cast<unsigned char>(c)];
}

} // namespace qarmel
