// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/ProgramFormats.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The programs made on real calculators in tests/data/real-programs (origin and licences there),
// as the editor opens them. A suite that reads them defines QARMEL_REAL_PROGRAMS as that folder.
namespace realPrograms {

struct RealProgram {
    std::string name; // author/file
    std::string text;
    bool tokenized;
};

inline std::vector<RealProgram> all()
{
    std::vector<RealProgram> programs;
    for (const auto &author : std::filesystem::directory_iterator(QARMEL_REAL_PROGRAMS)) {
        if (!author.is_directory())
            continue;
        for (const auto &file : std::filesystem::directory_iterator(author.path())) {
            const std::string fileName = file.path().filename().string();
            if (fileName == "LICENSE" || fileName == "README.md")
                continue;
            std::ifstream in(file.path(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            const qarmel::OpenedProgram opened = qarmel::readOpenedFile(fileName, bytes);
            programs.push_back(
                {author.path().filename().string() + "/" + fileName, opened.program.text, opened.fromTokenizedForm});
        }
    }
    std::ranges::sort(programs, {}, &RealProgram::name);
    return programs;
}

} // namespace realPrograms
