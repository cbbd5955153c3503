// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/CalculatorProgram.h"
#include "core/files/Progress.h"
#include "core/files/VariableTable.h"

#include <string>
#include <string_view>

// A single-variable file of the TI-92 Plus (.9xp program, .9xf function) or the TI-89 (.89p,
// .89f): an 88-byte header, then the variable: a big-endian size word, the body, and a
// little-endian checksum of size word and body. Programs are written in text form, where the
// text starts right after the size word (byte 89 of the file) and ends with the 13th byte from
// the end, followed by a zero byte and a 9-byte trailer; they are read in that form or tokenized.
//
// Line breaks: the calculator separates lines by a single 13. The editor's "\r\n" is written as
// 13, and so is a lone 13 (the calculator has no other meaning for it), so a lone 13 opens as a
// line break. A lone 10 is the calculator character 10 and is kept as itself both ways.
namespace qarmel {

enum class Calculator { Ti92Plus, Ti89 };

// The most text one file can hold: the size word counts the text and 10 more bytes.
inline constexpr std::size_t kVariableTextLimit = 0xFFFF - 10;

// Whether the editor's text is a function: the line after the parameter list reads Func (in any
// case, spaces around it aside), alone or before a colon (a body on one line, Func:…:EndFunc). A
// function is written with the function type and tag.
bool isFunction(std::string_view text);

// The whole file for `program` in text form, name and folder lower-cased. `caret`, a position
// in the editor's text, is kept as the place where the calculator's editor opens the program.
// Throws Failure before producing anything when the name or folder is one the calculator
// refuses, or when the text is too long. Progress is reported over the text and reaches 100.
std::string variableFile(Calculator calculator, const CalculatorProgram &program, int caret = 0,
                         const Progress &progress = {});

// Whether the file starts with one of the known signatures (**TI92P*, **TI89**, **TI92**,
// **V200**), in any case: either calculator's signature is accepted for either extension.
bool hasVariableFileSignature(std::string_view bytes);

// Reads the program or function of `entry` (one of readVariableTable's) in text form, or in
// tokenized form, whose text is rebuilt from the tokens. Throws Failure naming the problem for
// another variable type (saying what it is), a truncated or otherwise damaged variable, or tokens
// that cannot be read (naming their offset). A wrong checksum only adds a warning.
OpenedProgram readVariable(std::string_view bytes, const VariableEntry &entry, const Progress &progress = {});

// Reads a file of one variable, whatever folder entries come before it, as readVariable does.
// Throws Failure as readVariableTable does, and for a group of several variables.
OpenedProgram readVariableFile(std::string_view bytes, const Progress &progress = {});

} // namespace qarmel
