// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/LineIndentation.h"

#include <optional>
#include <string>
#include <string_view>

// Indentation by blocks, in spaces.
namespace qarmel {

// A program's or function's body keeps its opener's indentation: only the blocks inside it indent.
struct LineIndent {
    int closesBefore = 0; // levels the line itself moves back (EndIf: 1, Else: 1, EndFor:EndIf: 2)
    int opensAfter = 0; // levels the lines after it move in (For: 1, Else: 1, If x Then:EndIf: 0, Prgm: 0)
    friend bool operator==(const LineIndent &, const LineIndent &) = default;
};

// How the words of one line (no line break in it) move the indentation.
LineIndent lineIndent(std::string_view line);

// When the line starting at lineStart begins with a closing or middle word, the indentation
// (in spaces) of the line holding the word that opened its block; otherwise nothing.
std::optional<int> closerIndentation(std::string_view program, int lineStart);

// The program with every line's leading spaces replaced by kIndentWidth spaces per open block
// inside a program or function body.
std::string formatProgram(std::string_view program);

} // namespace qarmel
