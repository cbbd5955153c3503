// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/ProgramFormats.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "tests/core/files/FileBytes.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace qarmel {
namespace {

// Only the last extension counts, compared without regard to case, and either path separator may
// come before the name. No extension, .8xp, .bak after .txt, an empty name, or "txt" without a dot
// each throw.
TEST(ProgramFormats, OutputFormatComesFromTheExtensionInAnyCase)
{
    const struct {
        std::string_view fileName;
        OutputFormat format;
    } cases[] = {
        {"/home/u/prog.txt", OutputFormat::GraphLinkText}, {"C:\\P\\PROG.TXT", OutputFormat::GraphLinkText},
        {"prog.9xp", OutputFormat::Ti92PlusProgram},       {"prog.9XP", OutputFormat::Ti92PlusProgram},
        {"prog.89p", OutputFormat::Ti89Program},           {"a.b.89P", OutputFormat::Ti89Program},
        {"prog.9xf", OutputFormat::Ti92PlusFunction},      {"prog.89F", OutputFormat::Ti89Function},
    };
    for (const auto &c : cases)
        EXPECT_EQ(outputFormatOf(c.fileName), c.format) << c.fileName;
    for (const std::string_view fileName : {"prog", "prog.8xp", "prog.txt.bak", "", "txt"})
        EXPECT_THROW(outputFormatOf(fileName), Failure) << fileName;
}

TEST(ProgramFormats, InputKindComesFromTheContent)
{
    const struct {
        std::string bytes;
        InputKind kind;
    } cases[] = {
        {test::VariableFileFixture{}.bytes(), InputKind::VariableFile},
        {"**TI89**", InputKind::VariableFile},
        {"**V200**junk", InputKind::VariableFile},
        {"\\START92\\\r\n\\NAME=p\r\n", InputKind::GraphLinkText},
        {"()\r\nPrgm\r\nEndPrgm", InputKind::PlainText},
        {"", InputKind::PlainText},
    };
    for (const auto &c : cases)
        EXPECT_EQ(inputKindOf(c.bytes), c.kind) << c.bytes;
}

// The extension plays no part when opening. Variable-file bytes under .txt, Graph Link text under
// .9xp or with no extension, and plain text under .9xp are each read by what they hold.
TEST(ProgramFormats, OpenReadsEveryFileByContent)
{
    const std::string variable = test::VariableFileFixture{}.bytes();
    const std::string graphLink = "\\START92\\\r\n\\NAME=gl\r\nab\r\n\\STOP92\\\r\n";
    const std::string plain = "()\nPrgm\nEndPrgm\n";
    const struct {
        std::string_view fileName;
        const std::string &bytes;
        std::string expectedText;
    } cases[] = {
        {"p.9XP", variable, "()\r\nPrgm\r\n\r\nEndPrgm"},
        {"p.89f", variable, "()\r\nPrgm\r\n\r\nEndPrgm"},
        {"p.txt", graphLink, "ab"},
        {"p.TXT", plain, "()\r\nPrgm\r\nEndPrgm"},
        {"p.txt", variable, "()\r\nPrgm\r\n\r\nEndPrgm"},
        {"p", graphLink, "ab"},
        {"p.9xp", graphLink, "ab"},
        {"saved as text under a calculator name.9xp", plain, "()\r\nPrgm\r\nEndPrgm"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readOpenedFile(c.fileName, c.bytes).program.text, c.expectedText) << c.fileName;
}

// A picture under a calculator extension fails on its signature, and an empty file fails with the
// empty-file message whatever its extension. Under .txt the picture still fails, but this test
// does not check the message.
TEST(ProgramFormats, OpenRefusesFilesThatHoldNoProgram)
{
    const std::string png = "\x89PNG\r\n\x1A\n\0\0\0\rIHDR"s;
    const struct {
        std::string_view fileName;
        std::string bytes;
        std::string_view message;
    } cases[] = {
        {"picture.9xp", png, kWrongSignatureMessage},
        {"picture.89F", png, kWrongSignatureMessage},
        {"p.txt", "", kEmptyFileMessage},
        {"p.9xp", "", kEmptyFileMessage},
    };
    for (const auto &c : cases) {
        try {
            readOpenedFile(c.fileName, c.bytes);
            ADD_FAILURE() << c.fileName << ": opened";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), c.message) << c.fileName;
        }
    }
    EXPECT_THROW(readOpenedFile("picture.txt", png), Failure);
}

TEST(ProgramFormats, SaveAsWritesEachFormatByItsOwnRules)
{
    const CalculatorProgram program{"()\r\nPrgm\r\nEndPrgm", "Demo", "Main"};
    EXPECT_TRUE(programFileBytes(OutputFormat::GraphLinkText, program, u"/d.txt").starts_with("\\START92\\\r\n"));
    EXPECT_TRUE(programFileBytes(OutputFormat::Ti92PlusProgram, program, u"/d.9xp").starts_with("**TI92P*"));
    EXPECT_TRUE(programFileBytes(OutputFormat::Ti89Program, program, u"/d.89p").starts_with("**TI89**"));
    // The text format takes any name; the calculator formats check it first.
    const CalculatorProgram badName{"x", "my prog", ""};
    EXPECT_NO_THROW(programFileBytes(OutputFormat::GraphLinkText, badName, u"/d.txt"));
    EXPECT_THROW(programFileBytes(OutputFormat::Ti89Program, badName, u"/d.89p"), Failure);
}

// Function text must go to a function format and program text to a program format, while Graph
// Link text takes either.
TEST(ProgramFormats, FunctionsGoInFunctionFilesAndProgramsInProgramFiles)
{
    const CalculatorProgram program{"()\r\nPrgm\r\nEndPrgm", "p", ""};
    const CalculatorProgram function{"(x)\r\nFunc\r\nReturn x\r\nEndFunc", "f", ""};
    const struct {
        OutputFormat format;
        const CalculatorProgram &program;
        std::string_view signature; // empty: refused with the message
        std::string_view message;
    } cases[] = {
        {OutputFormat::Ti92PlusFunction, function, "**TI92P*", {}},
        {OutputFormat::Ti89Function, function, "**TI89**", {}},
        {OutputFormat::Ti92PlusProgram, function, {}, kFunctionNeedsFunctionFileMessage},
        {OutputFormat::Ti89Program, function, {}, kFunctionNeedsFunctionFileMessage},
        {OutputFormat::Ti92PlusFunction, program, {}, kProgramNeedsProgramFileMessage},
        {OutputFormat::Ti89Function, program, {}, kProgramNeedsProgramFileMessage},
    };
    // An empty signature marks a case that must throw. If such a case returns, EXPECT_FALSE
    // reports it. If a case with a signature throws, its empty expected message cannot match the
    // failure text.
    for (const auto &c : cases) {
        try {
            const std::string bytes = programFileBytes(c.format, c.program, u"/f");
            EXPECT_TRUE(bytes.starts_with(c.signature)) << c.program.name << int(c.format);
            EXPECT_FALSE(c.signature.empty()) << c.program.name << int(c.format);
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), c.message) << c.program.name << int(c.format);
        }
    }
    EXPECT_NO_THROW(programFileBytes(OutputFormat::GraphLinkText, function, u"/f.txt"));
}

} // namespace
} // namespace qarmel
