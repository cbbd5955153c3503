// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/ProgramFormats.h"

#include "core/common/Failure.h"
#include "core/files/AsciiCase.h"
#include "core/files/FileMessages.h"
#include "core/files/GraphLinkText.h"
#include "core/files/PlainText.h"
#include "core/files/VariableFile.h"

#include <algorithm>
#include <iterator>

namespace qarmel {
namespace {

// Used only to choose the failure message in readOpenedFile, never to pick the reader.
constexpr std::string_view kVariableFileExtensions[] = {".9xp", ".9xf", ".89p", ".89f"};

struct VariableFormat {
    OutputFormat format;
    Calculator calculator;
    bool function;
};

// Each variable output format with the calculator it is written for and whether it holds a
// function; programFileBytes looks formats up here.
constexpr VariableFormat kVariableFormats[] = {
    {OutputFormat::Ti92PlusProgram, Calculator::Ti92Plus, false},
    {OutputFormat::Ti89Program, Calculator::Ti89, false},
    {OutputFormat::Ti92PlusFunction, Calculator::Ti92Plus, true},
    {OutputFormat::Ti89Function, Calculator::Ti89, true},
};

// Case-insensitive, so "PROG.9XP" matches too.
bool hasVariableFileExtension(std::string_view fileName)
{
    return std::any_of(
        std::begin(kVariableFileExtensions), std::end(kVariableFileExtensions),
        [fileName](std::string_view extension) { return endsWithIgnoringAsciiCase(fileName, extension); });
}

} // namespace

OutputFormat outputFormatOf(std::string_view fileName)
{
    // The first entry whose extension ends the name wins, in kOutputFormats order. For example,
    // "a.89F" gives Ti89Function.
    for (const auto &entry : kOutputFormats) {
        if (endsWithIgnoringAsciiCase(fileName, entry.extension))
            return entry.format;
    }
    throw Failure(std::string(kUnknownOutputFormatMessage));
}

std::string programFileBytes(OutputFormat format, const CalculatorProgram &program, std::u16string_view path, int caret,
                             const Progress &progress)
{
    if (format == OutputFormat::GraphLinkText)
        return graphLinkText(program, path, progress);
    // Every format other than GraphLinkText appears in kVariableFormats, so the search finds an
    // entry for each remaining enumerator.
    const VariableFormat &variable = *std::find_if(std::begin(kVariableFormats), std::end(kVariableFormats),
                                                   [format](const VariableFormat &v) { return v.format == format; });
    const bool function = isFunction(program.text);
    // Checked before any bytes are produced, so a function saved as .9xp, or a program saved as
    // .89f, fails with nothing written.
    if (function != variable.function)
        throw Failure(std::string(function ? kFunctionNeedsFunctionFileMessage : kProgramNeedsProgramFileMessage));
    return variableFile(variable.calculator, program, caret, progress);
}

InputKind inputKindOf(std::string_view bytes)
{
    // The signature is tested first, so a file carrying one is read as a variable file whatever
    // follows. Plain text is the fallback.
    if (hasVariableFileSignature(bytes))
        return InputKind::VariableFile;
    if (isGraphLinkText(bytes))
        return InputKind::GraphLinkText;
    return InputKind::PlainText;
}

OpenedProgram readByContent(std::string_view bytes, const Progress &progress)
{
    const InputKind kind = inputKindOf(bytes);
    if (kind == InputKind::VariableFile)
        return readVariableFile(bytes, progress);
    if (kind == InputKind::GraphLinkText)
        return readGraphLinkText(bytes, progress);
    return readPlainText(bytes, progress);
}

OpenedProgram readOpenedFile(std::string_view fileName, std::string_view bytes, const Progress &progress)
{
    // An empty file is refused here, before content sniffing would take it as plain text.
    if (bytes.empty())
        throw Failure(std::string(kEmptyFileMessage));
    // Only plain-text content under a variable-file extension goes on to the code below.
    // Everything else is read by content alone.
    if (inputKindOf(bytes) != InputKind::PlainText || !hasVariableFileExtension(fileName))
        return readByContent(bytes, progress);
    // Named like a variable file yet no variable: text saved under that name opens as text; other
    // bytes are best described by what the name promised.
    try {
        return readPlainText(bytes, progress);
    } catch (const Failure &) {
        throw Failure(std::string(kWrongSignatureMessage));
    }
}

} // namespace qarmel
