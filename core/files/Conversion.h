#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The core of `qarmel convert IN OUT [--name NAME] [--folder FOLDER]`: everything but the file
// reading and writing.
namespace qarmel {

struct ConvertOptions {
    std::optional<std::string> name; // UTF-8, as typed
    std::optional<std::string> folder; // UTF-8, as typed
};

struct Conversion {
    std::string bytes; // the whole output file
    std::vector<std::string> warnings;
};

// Reads `input` (the bytes of the file at `inputPath`) as Open does, by extension and content,
// and writes it in the format that `outputPath`'s extension asks for. The program name is the --name option, else the
// name the input holds, else the input file's name without extension; the folder is the --folder option, else the
// input's. A Graph Link text records `outputPath`'s file name. Throws Failure for an unknown output extension, an
// unreadable input, a name or folder the output cannot take, or a program too long for it.
Conversion convertProgram(std::string_view input, const std::filesystem::path &inputPath,
                          const std::filesystem::path &outputPath, const ConvertOptions &options);

} // namespace qarmel
