#include "core/files/Conversion.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/files/PlainText.h"
#include "core/files/ProgramFormats.h"

namespace qarmel {
namespace {

std::string codesOfOption(std::string_view utf8, std::string_view invalidMessage)
{
    auto codes = codesOfUtf8(utf8);
    if (!codes)
        throw Failure(std::string(invalidMessage));
    return std::move(*codes);
}

std::string fileStemCodes(const std::filesystem::path &path)
{
    const std::u8string stem = path.stem().u8string();
    return codesOfUtf8(std::string(stem.begin(), stem.end())).value_or(std::string());
}

} // namespace

Conversion convertProgram(std::string_view input, const std::filesystem::path &inputPath,
                          const std::filesystem::path &outputPath, const ConvertOptions &options)
{
    const OutputFormat format = outputFormatOf(outputPath.string());
    const std::u8string inputName = inputPath.filename().u8string();
    OpenedProgram opened = readOpenedFile(std::string(inputName.begin(), inputName.end()), input);
    CalculatorProgram &program = opened.program;
    if (options.name)
        program.name = codesOfOption(*options.name, kInvalidProgramNameMessage);
    else if (program.name.empty())
        program.name = fileStemCodes(inputPath);
    if (options.folder)
        program.folder = codesOfOption(*options.folder, kInvalidFolderNameMessage);

    return {programFileBytes(format, program, outputPath.filename().u16string()), std::move(opened.warnings)};
}

} // namespace qarmel
