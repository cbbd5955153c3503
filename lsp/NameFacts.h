// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/ProgramOutline.h"
#include "core/language/Token.h"

#include <optional>
#include <string_view>

// What a program's own name under the caret is: a label, or a name it declares, and where.
namespace qarmel::lsp {

enum class NameRole { Label, Local, Parameter, Defined };

struct NameFact {
    NameRole role;
    WordSpan definition; // the Lbl's name, the Local's, the parameter's or the Define'd one
};

bool isLabelWord(const ProgramOutline &outline, const Token &token);

// The label the token names (after Lbl, Goto or a menu item's comma), by its Lbl.
std::optional<WordSpan> labelDefinitionOf(std::string_view program, const ProgramOutline &outline, const Token &token);

std::optional<NameFact> nameFactOf(std::string_view program, const ProgramOutline &outline, const Token &token);

} // namespace qarmel::lsp
