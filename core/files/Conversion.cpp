// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/Conversion.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/files/GraphLinkText.h"
#include "core/files/PlainText.h"
#include "core/files/ProgramFormats.h"
#include "core/files/VariableFile.h"
#include "core/files/VariableListing.h"
#include "core/text/CharacterCodes.h"

namespace qarmel {
namespace {

// Turns an option typed as UTF-8 into calculator codes; text holding a character without a code
// fails with the caller's own message.
std::string codesOfOption(std::string_view utf8, std::string_view invalidMessage)
{
    auto codes = codesOfUtf8(utf8);
    if (!codes)
        throw Failure(std::string(invalidMessage));
    return std::move(*codes);
}

std::string fileStemCodes(const std::filesystem::path &path)
{
    // A stem holding a character without a calculator code gives an empty name here rather than
    // failing.
    const std::u8string stem = path.stem().u8string();
    return codesOfUtf8(std::string(stem.begin(), stem.end())).value_or(std::string());
}

// Maps each calculator code back to its editor character, so the file name reads as the user sees
// the variable's name.
std::u16string glyphs(std::string_view codes)
{
    std::u16string text;
    for (const char code : codes)
        text.push_back(glyphOf(static_cast<Code>(code)));
    return text;
}

bool holdsProgram(const VariableListing &row)
{
    return row.entry.type == kProgramType || row.entry.type == kFunctionType;
}

GroupMemberConversion convertMember(std::string_view input, const VariableListing &row)
{
    GroupMemberConversion member;
    // The backslash is always written, so a variable without a folder becomes "\name".
    member.qualifiedName = row.entry.folder + "\\" + row.entry.name;
    // Without a folder the file is name.txt, otherwise folder.name.txt: folder ct and name poly
    // give ct.poly.txt.
    member.fileName = glyphs(row.entry.folder.empty() ? row.entry.name : row.entry.folder + "." + row.entry.name);
    member.fileName += u".txt";
    try {
        OpenedProgram opened = readVariable(input, row.entry);
        member.conversion = {graphLinkText(opened.program, member.fileName), std::move(opened.warnings)};
    } catch (const Failure &failure) {
        member.problem = failure.what();
    }
    return member;
}

} // namespace

std::vector<GroupMemberConversion> convertGroup(std::string_view input, const std::optional<std::string> &pick)
{
    const std::vector<VariableListing> listing = listVariables(input);
    std::vector<GroupMemberConversion> members;
    if (pick) {
        // A pick holding a character without a calculator code is looked up as an empty name.
        const std::string name = codesOfUtf8(*pick).value_or(std::string());
        const VariableListing *row = findVariable(listing, name);
        if (!row)
            throw Failure("This file holds no variable named " + *pick + ".");
        if (!holdsProgram(*row))
            throw Failure(notAProgramMessage(row->entry.type));
        members.push_back(convertMember(input, *row));
        return members;
    }
    // Rows that are neither programs nor functions are skipped without a message, so a group with
    // none of them gives an empty result.
    for (const VariableListing &row : listing) {
        if (holdsProgram(row))
            members.push_back(convertMember(input, row));
    }
    return members;
}

Conversion convertProgram(std::string_view input, const std::filesystem::path &inputPath,
                          const std::filesystem::path &outputPath, const ConvertOptions &options)
{
    // The output format comes from the extension of the output path alone, whatever the input
    // holds.
    const OutputFormat format = outputFormatOf(outputPath.string());
    const std::u8string inputName = inputPath.filename().u8string();
    OpenedProgram opened = readOpenedFile(std::string(inputName.begin(), inputName.end()), input);
    CalculatorProgram &program = opened.program;
    // The --name option wins even over a name the input holds, and the input file's stem is used
    // only when neither gives one.
    if (options.name)
        program.name = codesOfOption(*options.name, kInvalidProgramNameMessage);
    else if (program.name.empty())
        program.name = fileStemCodes(inputPath);
    // Without --folder the input's folder stays as read; Graph Link text input brings an empty
    // one.
    if (options.folder)
        program.folder = codesOfOption(*options.folder, kInvalidFolderNameMessage);

    // Only the output file's name, not its whole path, is passed on with the program.
    return {programFileBytes(format, program, outputPath.filename().u16string()), std::move(opened.warnings)};
}

} // namespace qarmel
