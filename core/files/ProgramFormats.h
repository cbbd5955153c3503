// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/CalculatorProgram.h"
#include "core/files/FileMessages.h"
#include "core/files/Progress.h"

#include <string>
#include <string_view>

// The file formats a program is saved in and opened from, chosen by file name or by content.
namespace qarmel {

enum class OutputFormat { GraphLinkText, Ti92PlusProgram, Ti89Program, Ti92PlusFunction, Ti89Function };

struct OutputFormatEntry {
    OutputFormat format;
    std::string_view extension;
    std::string_view filter; // one entry of the save dialog's filter
};

// Save As offers these, in this order.
inline constexpr OutputFormatEntry kOutputFormats[] = {
    {OutputFormat::GraphLinkText, ".txt", kSaveDialogFilter},
    {OutputFormat::Ti92PlusProgram, ".9xp", "Ti92P format (*.9xp)"},
    {OutputFormat::Ti89Program, ".89p", "TI-89 format (*.89p)"},
    {OutputFormat::Ti92PlusFunction, ".9xf", "Ti92P function (*.9xf)"},
    {OutputFormat::Ti89Function, ".89f", "TI-89 function (*.89f)"},
};

// The format a file name asks for by its extension, in any case. Throws Failure for any other.
OutputFormat outputFormatOf(std::string_view fileName);

// The whole file for `program` saved in `format` as `path` (its file name recorded only by the
// Graph Link text). `caret` is kept by the calculator formats. Throws Failure, before producing
// anything, for what the format cannot hold, a function among them in a program format and the
// reverse.
std::string programFileBytes(OutputFormat format, const CalculatorProgram &program, std::u16string_view path,
                             int caret = 0, const Progress &progress = {});

enum class InputKind { VariableFile, GraphLinkText, PlainText };

// A variable file by its signature, Graph Link text by its first line, anything else plain text.
InputKind inputKindOf(std::string_view bytes);

OpenedProgram readByContent(std::string_view bytes, const Progress &progress = {});

// What Open, `qarmel convert` and `qarmel check` read: a file by its content (variable file by its
// signature, Graph Link text by its first line, else plain text); the name only breaks a tie: bytes
// that are no text in a file named like a variable file (.9xp, .9xf, .89p, .89f) are reported as
// a wrong signature rather than as bad text. Throws Failure for an empty file, and as the readers do.
OpenedProgram readOpenedFile(std::string_view fileName, std::string_view bytes, const Progress &progress = {});

} // namespace qarmel
