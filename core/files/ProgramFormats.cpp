#include "files/ProgramFormats.h"

#include "common/Failure.h"
#include "files/FileMessages.h"
#include "files/GraphLinkText.h"
#include "files/PlainText.h"
#include "files/VariableFile.h"

#include <algorithm>

namespace qarmel {
namespace {

constexpr std::string_view kVariableFileExtensions[] = {".9xp", ".9xf", ".89p", ".89f"};

bool endsWithIgnoringCase(std::string_view text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(suffix.begin(), suffix.end(), text.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [&lower](char s, char t) { return s == lower(t); });
}

} // namespace

OutputFormat outputFormatOf(std::string_view fileName)
{
    for (const auto &entry : kOutputFormats) {
        if (endsWithIgnoringCase(fileName, entry.extension))
            return entry.format;
    }
    throw Failure(std::string(kUnknownOutputFormatMessage));
}

std::string programFileBytes(OutputFormat format, const CalculatorProgram &program, std::u16string_view path,
                             int caret, const Progress &progress)
{
    if (format == OutputFormat::GraphLinkText)
        return graphLinkText(program, path, progress);
    const Calculator calculator = format == OutputFormat::Ti89Program ? Calculator::Ti89 : Calculator::Ti92Plus;
    return variableFile(calculator, program, caret, progress);
}

InputKind inputKindOf(std::string_view bytes)
{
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
    const bool variableFile = std::any_of(std::begin(kVariableFileExtensions), std::end(kVariableFileExtensions),
                                          [fileName](std::string_view e) { return endsWithIgnoringCase(fileName, e); });
    return variableFile ? readVariableFile(bytes, progress) : readByContent(bytes, progress);
}

} // namespace qarmel
