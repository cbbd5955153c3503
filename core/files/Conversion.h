// SPDX-License-Identifier: GPL-3.0-or-later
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

// One program or function of a group, written as its own Graph Link text file.
struct GroupMemberConversion {
    std::string qualifiedName; // folder\name, calculator codes
    std::u16string fileName; // folder.name.txt
    Conversion conversion;
    std::string problem; // why it could not be converted; the conversion is empty then
};

// `qarmel convert GROUP OUTDIR/`: every program and function of the variable file `input`, in
// the file's order, or only the one `pick` names (folder\name or name, UTF-8). A member that
// cannot be read carries its problem and the others are still converted. Throws Failure when
// `input` is no variable file, when `pick` names no variable or one that is no program.
std::vector<GroupMemberConversion> convertGroup(std::string_view input, const std::optional<std::string> &pick);

} // namespace qarmel
