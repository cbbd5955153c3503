// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Blocks.h"

#include <string_view>
#include <vector>

// The names a program introduces and where it refers to its labels, as an editor's outline,
// go-to-definition and completion need them. Positions are program positions; strings and
// comments hold none.
namespace qarmel {

struct ProgramOutline {
    std::vector<WordSpan> labels; // the name after each Lbl
    std::vector<WordSpan> labelUses; // the label after each Goto, and after an Item's or Title's comma
    std::vector<WordSpan> locals; // each name a Local statement declares
    std::vector<WordSpan> parameters; // the names in the first line's brackets
    std::vector<WordSpan> defined; // the name each Define gives
};

ProgramOutline outlineOf(std::string_view program);

// The spans of `spans` whose text is `name` in any case of its Latin letters.
std::vector<WordSpan> spansNamed(std::string_view program, const std::vector<WordSpan> &spans, std::string_view name);

} // namespace qarmel
