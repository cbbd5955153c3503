// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The Local and Delvar buttons: one line that declares every variable the program assigns, put at
// the start of the line after the program's Prgm or Func line.
namespace qarmel {

enum class DeclarationKind { Local, Delvar };

inline constexpr std::string_view kLocalKeyword = "Local ";
inline constexpr std::string_view kDelvarKeyword = "Delvar ";

// Shown in an information box when nothing is inserted.
inline constexpr std::string_view kNoAssignmentMessage =
    "The program assigns no variable, so there is nothing to declare.";
inline constexpr std::string_view kNoProgramLineMessage =
    "The declaration goes on the line after the Prgm or Func line, and the program has no such line.";

// The start of the line after the first line reading Prgm or Func (any case, spaces ignored).
std::optional<int> declarationPosition(std::string_view program);

struct Declaration {
    std::string line; // the keyword, the names joined by ", ", a line break
    int position = 0;
};

// Either the declaration to insert (the caret then stays after it) or why there is none.
struct DeclarationOutcome {
    std::optional<Declaration> declaration;
    std::string_view notice;
};

DeclarationOutcome declarationFor(DeclarationKind kind, std::string_view program);

} // namespace qarmel
