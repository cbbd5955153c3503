// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CharacterCodes.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

// The calculator's expression tags, instruction tags and system variables as tables: what each
// tag prints and how many operands lie below it. Texts are in calculator codes. The rows are
// generated from the tag facts by scripts/generate-tag-tables.py.
namespace qarmel {

enum class TagShape : std::uint8_t {
    Text, // a constant or one-letter variable: the text alone
    Function, // text(a1,a2,…)
    Prefix, // text a1
    Postfix, // a1 text
    Infix, // one operand, the text, the other operand
    Special, // laid out by the decoder itself: names, numbers, strings, lists, calls …
    NotInExpressions, // variable types, statement structure, parser-internal tags
};

enum class ArgumentRule : std::uint8_t {
    Fixed, // exactly `least` operands
    Tail, // operands up to an END_TAG
    UnsureTail, // the facts suggest a tail without confirming it
    UnsureCount, // the facts are unsure whether an END_TAG follows the operands
};

inline constexpr std::uint8_t kUnlimitedOperands = 255;
// EndTry: the facts disagree whether two displacement bytes follow it.
inline constexpr int kDisputedDisplacement = -1;

struct Arity {
    ArgumentRule rule;
    std::uint8_t least;
    std::uint8_t most;
};

struct ExpressionTag {
    Code code;
    std::string_view text;
    TagShape shape;
    Arity arity;
    std::uint8_t level; // order of evaluation, 1 binds tightest; 0 where the facts place none
    bool firstBelowIsLeft; // infix: the operand directly below the tag prints on the left
    char separator; // between function arguments
};

struct CommandTag {
    Code code;
    std::string_view name; // empty for the codes the facts name without describing
    std::string_view suffix; // printed after the arguments (" Then")
    char separator; // between arguments ('=' for Define)
    Arity arity;
    int displacement; // bytes of jump displacement below the code
};

struct SystemVariableTag {
    Code code;
    std::string_view name;
};

std::span<const ExpressionTag> primaryTags();
std::span<const ExpressionTag> secondaryTags();
std::span<const CommandTag> commandTags();
std::span<const SystemVariableTag> systemVariableTags();

// One pointer per code, null where the table holds no row: every byte of a program is looked up,
// so a look-up is one index into a table built at compile time.
template <typename Row>
using TagIndex = std::array<const Row *, 256>;

template <typename Row, std::size_t N>
constexpr TagIndex<Row> indexByCode(const Row (&rows)[N])
{
    TagIndex<Row> index{};
    for (const Row &row : rows)
        index[row.code] = &row;
    return index;
}

extern const TagIndex<ExpressionTag> kPrimaryTagsByCode;
extern const TagIndex<ExpressionTag> kSecondaryTagsByCode;
extern const TagIndex<CommandTag> kCommandTagsByCode;
extern const TagIndex<SystemVariableTag> kSystemVariableTagsByCode;

// The row of a code, or null for a code the tables do not hold.
inline const ExpressionTag *primaryTag(Code code)
{
    return kPrimaryTagsByCode[code];
}
inline const ExpressionTag *secondaryTag(Code code)
{
    return kSecondaryTagsByCode[code];
}
inline const CommandTag *commandTag(Code code)
{
    return kCommandTagsByCode[code];
}
inline const SystemVariableTag *systemVariableTag(Code code)
{
    return kSystemVariableTagsByCode[code];
}

} // namespace qarmel
