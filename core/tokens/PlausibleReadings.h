// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/tokens/TagTables.h"

#include <cstdint>
#include <string_view>

// Every reading of tokenized programs that the calculator's published facts leave unsure, in one
// place. Each choice is the most plausible reading of what the facts say; correcting one is a
// change of one line here.

// The conversion triangle ▸ of ▸DMS, P▸Rx, Data▸Mat …: code 18, the small right triangle (code 26,
// the larger one, is the other candidate). A macro so the generated tables can join it to their
// literals.
#define QARMEL_CONVERSION_TRIANGLE "\x12"

namespace qarmel::plausible {

// With two or more parameters the first one is highest, so read first (the tail rule).
inline constexpr bool kFirstParameterReadFirst = true;

// A function of one expression has no Func line; the calculator's editor shows it inside
// Func … EndFunc, the form that reads back as the same function (its value is the last one).
inline constexpr bool kOneExpressionFunctionInBlock = true;

// setMode ("tail? 1-2"): its one or two arguments are only readable with an END_TAG.
inline constexpr ArgumentRule kUnsureTailReading = ArgumentRule::Tail;

// Commands marked "3 (tail?)" and BldData ("0-1?") read their arguments up to an END_TAG (taken),
// up to a byte that cannot start an argument, or up to their most arguments, whichever comes first
// (the robust reading); so either storing reads right.

// EndTry: TIGCC gives no displacement, giac two bytes; the reading that leaves a separator next wins,
// the first candidate when neither does.
inline constexpr int kEndTryDisplacements[] = {0, 2};

// Two statements stored with no separator between them (a comment after a statement) share the
// line, one space apart.
inline constexpr std::string_view kNoSeparatorJoin = " ";

// A list whose elements are all lists is a matrix, printed [[1,2][3,4]].
inline constexpr bool kListOfListsIsMatrix = true;

// Order of evaluation of the operators the facts do not place: the conversions (▸DMS, unit ▸,
// ▸logbase) apply to everything on their left but a store; ± binds as negation and as +.
inline constexpr std::uint8_t kConversionLevel = 14;
inline constexpr std::uint8_t kUnaryPlusMinusLevel = 6;
inline constexpr std::uint8_t kBinaryPlusMinusLevel = 9;
// The parts of (r∠θ) and of a degrees-minutes-seconds value are wrapped unless they bind at least
// as tightly as a postfix operator.
inline constexpr std::uint8_t kAngleOperandLevel = 4;

// Floats print every stored digit but trailing zeros, always with a '.', so they read back as
// floats: positional (".001", "12.5", "3.") for exponents in this range, else with the exponent
// mark E (code 149) and a negation sign (code 173) before a negative exponent.
inline constexpr int kLeastPositionalExponent = -3;
inline constexpr int kMostPositionalExponent = 13;

inline std::uint8_t unplacedLevel(const ExpressionTag &tag)
{
    if (tag.text.starts_with(QARMEL_CONVERSION_TRIANGLE))
        return kConversionLevel;
    return tag.shape == TagShape::Prefix ? kUnaryPlusMinusLevel : kBinaryPlusMinusLevel;
}

} // namespace qarmel::plausible
