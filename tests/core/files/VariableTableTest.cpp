// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/VariableTable.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/files/VariableFile.h"
#include "tests/core/files/FileBytes.h"

#include <gtest/gtest.h>

#include <functional>

namespace qarmel {
namespace {

using test::TableEntry;

// Text-form bodies for table entries; the second argument true builds the function body.
const std::string kProgramBody = test::textFormBody("()\rPrgm\rEndPrgm");
const std::string kFunctionBody = test::textFormBody("(x)\rFunc\rx^2\rEndFunc", true);

TEST(VariableTable, ASingleFileMayNameItsFolderBeforeItsVariable)
{
    // A folder entry of type 0x1F with an empty body, then the program. Read as a single program,
    // it takes "games" as its folder.
    const std::string file = test::tableFile({{"games", 0x1F, ""}, {"tetris", 0x12, kProgramBody}});
    ASSERT_EQ(file.substr(0x3C, 4), test::littleEndian(0x62, 4)); // two entries, data at 0x62
    const OpenedProgram opened = readVariableFile(file);
    EXPECT_EQ(opened.program, (CalculatorProgram{"()\r\nPrgm\r\nEndPrgm", "tetris", "games"}));
    EXPECT_TRUE(opened.warnings.empty());
}

TEST(VariableTable, ListsEveryVariableOfAGroupWithItsFolder)
{
    // A 0x1F entry sets the folder for the entries after it and is not listed itself. The first
    // entry, before any folder entry, gets "main". So these six rows give four entries.
    const std::string file = test::tableFile({
        {"prog", 0x12, kProgramBody},
        {"math", 0x1F, ""},
        {"sq", 0x13, kFunctionBody},
        {"data", 0x04, std::string("\0\0\xD9", 3)},
        {"tools", 0x1F, ""},
        {std::string("asm\0x", 5), 0x21, "\x01\x02"}, // a name ends at its first zero byte
    });
    // readVariableTable lists the entries without reading their programs; readVariable then reads
    // one entry's program from the same bytes.
    const std::vector<VariableEntry> entries = readVariableTable(file);
    const struct {
        std::string folder, name;
        Code type;
    } expected[] = {{"main", "prog", 0x12}, {"math", "sq", 0x13}, {"math", "data", 0x04}, {"tools", "asm", 0x21}};
    ASSERT_EQ(entries.size(), std::size(expected));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].folder, expected[i].folder) << i;
        EXPECT_EQ(entries[i].name, expected[i].name) << i;
        EXPECT_EQ(entries[i].type, expected[i].type) << i;
    }
    EXPECT_EQ(readVariable(file, entries[1]).program,
              (CalculatorProgram{"(x)\r\nFunc\r\nx^2\r\nEndFunc", "sq", "math"}));
    EXPECT_EQ(readVariable(file, entries[0]).program.text, "()\r\nPrgm\r\nEndPrgm");

    // readVariableFile refuses a file of 4 variables, and readVariable refuses a list and an
    // assembly program, each with its own message.
    const struct {
        const char *what;
        std::function<void()> read;
        std::string message;
    } refusals[] = {
        {"a group where one variable is wanted", [&] { readVariableFile(file); }, groupMessage(4)},
        {"a list", [&] { readVariable(file, entries[2]); }, notAProgramMessage(0x04)},
        {"an assembly program", [&] { readVariable(file, entries[3]); },
         "This file holds an assembly program (ASM), which has no text to edit, so it cannot be opened."},
    };
    for (const auto &refusal : refusals) {
        try {
            refusal.read();
            ADD_FAILURE() << refusal.what << ": read";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), refusal.message) << refusal.what;
        }
    }
}

TEST(VariableTable, ABadEntryIsListedAndOnlyItsOwnDataFails)
{
    // The true flag damages only the second entry: both entries are still listed, and only reading
    // the bad one throws.
    const std::string file = test::tableFile({{"good", 0x12, kProgramBody}, {"bad", 0x12, kProgramBody, true}});
    const std::vector<VariableEntry> entries = readVariableTable(file);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(readVariable(file, entries[0]).program.name, "good");
    EXPECT_THROW(readVariable(file, entries[1]), Failure);
}

TEST(VariableTable, RefusesATableThatDoesNotFitTheFile)
{
    const std::string file = test::tableFile({{"a", 0x12, kProgramBody}, {"b", 0x12, kProgramBody}});
    // The first case keeps 16 bytes after 0x3C, so the second entry is cut off. The second case
    // ends the file with two zero bytes at 0x3A, so it has no entries. Both count as damage.
    const std::string cases[] = {
        file.substr(0, 0x3C + 16), // the second entry cut off
        file.substr(0, 0x3A) + std::string(2, '\0'), // no entries
    };
    for (const std::string &bytes : cases) {
        try {
            readVariableTable(bytes);
            ADD_FAILURE() << "read";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), kDamagedMessage);
        }
    }
}

} // namespace
} // namespace qarmel
