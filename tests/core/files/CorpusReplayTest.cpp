// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/Failure.h"
#include "core/files/Conversion.h"
#include "core/files/GraphLinkText.h"
#include "core/files/PlainText.h"
#include "core/files/ProgramFormats.h"
#include "core/files/VariableFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace qarmel {
namespace {

// Binary mode keeps 13 10 pairs and zero bytes exactly as stored on every platform. A file that
// cannot be opened gives equal iterators at once and so an empty string.
std::string contentsOf(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every seed of the fuzz targets goes through every reader: each either reads it or fails with
// a message for the user, and what it reads is fit for the editor.
TEST(CorpusReplay, EveryReaderOpensOrRefusesEverySeed)
{
    using Reader = OpenedProgram (*)(std::string_view, const Progress &);
    // readByContent is tried next to the three single-format readers, so every seed also goes
    // through the choice of reader by content.
    const Reader readers[] = {readVariableFile, readGraphLinkText, readPlainText, readByContent};
    int seeds = 0;
    for (const auto &entry : std::filesystem::recursive_directory_iterator(QARMEL_FUZZ_CORPUS)) {
        if (!entry.is_regular_file())
            continue;
        ++seeds;
        const std::string bytes = contentsOf(entry.path());
        for (const Reader read : readers) {
            try {
                // The progress callback asserts that no reported percentage passes 100. A Failure
                // is an accepted outcome, but a reader that returns must give text without zero
                // bytes and a name and folder of at most eight bytes.
                const OpenedProgram opened = read(bytes, [](int percent) { ASSERT_LE(percent, 100); });
                EXPECT_EQ(opened.program.text.find('\0'), std::string::npos) << entry.path();
                EXPECT_LE(opened.program.name.size(), 8u) << entry.path();
                EXPECT_LE(opened.program.folder.size(), 8u) << entry.path();
            } catch (const Failure &) {
            }
        }
        try {
            // Group conversion is tried on every seed as well, and each member it converts must
            // hold no zero byte.
            for (const GroupMemberConversion &member : convertGroup(bytes, std::nullopt))
                EXPECT_EQ(member.conversion.bytes.find('\0'), std::string::npos) << entry.path();
        } catch (const Failure &) {
        }
    }
    // Requiring at least nine seeds makes a wrong or empty QARMEL_FUZZ_CORPUS path fail the test
    // instead of passing with nothing checked.
    EXPECT_GE(seeds, 9) << "corpus not found in " << QARMEL_FUZZ_CORPUS;
}

} // namespace
} // namespace qarmel
