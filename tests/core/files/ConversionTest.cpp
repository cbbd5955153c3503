// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/Conversion.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/files/GraphLinkText.h"
#include "core/files/VariableFile.h"
#include "core/tokens/TokenMessages.h"
#include "tests/core/files/FileBytes.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// Only the last part of the output path goes after \FILE=, for absolute and relative paths alike.
// The fixture's lines, stored with 13 alone between them, come out ended by 13 10, including the
// empty line inside the program.
TEST(Conversion, CalculatorFileToGraphLinkTextRecordsTheOutputFileNameAlone)
{
    const Conversion conversion = convertProgram(test::VariableFileFixture{}.bytes(), "in.9xp", "/out/p.txt", {});
    EXPECT_EQ(conversion.bytes, "\\START92\\\r\n\\COMMENT=\r\n\\NAME=prog1\r\n\\FILE=p.txt\r\n"
                                "()\r\nPrgm\r\n\r\nEndPrgm\r\n\\STOP92\\\r\n");
    EXPECT_TRUE(conversion.warnings.empty());

    const Conversion relative = convertProgram(test::VariableFileFixture{}.bytes(), "in.9xp", "sub/q.txt", {});
    EXPECT_NE(relative.bytes.find("\\FILE=q.txt\r\n"), std::string::npos);
}

// ConvertOptions holds a name and a folder. A name or folder given there wins over the one the
// input records, and a plain-text input with neither takes its name from the input file's stem.
TEST(Conversion, NameAndFolderComeFromTheOptionsThenTheInputThenTheInputFileName)
{
    const std::string graphLink = graphLinkText({"()\r\nPrgm\r\nEndPrgm", "Demo", ""}, u"/x.txt");
    const std::string plain = "()\nPrgm\n1->x\nEndPrgm\n";
    const struct {
        const char *what;
        std::string input;
        std::filesystem::path inputPath;
        ConvertOptions options;
        std::string name;
        std::string folder;
    } cases[] = {
        {"name from the Graph Link text", graphLink, "x.txt", {}, "demo", ""},
        {"name and folder options", graphLink, "x.txt", {"Other", "Games"}, "other", "games"},
        {"plain text named by its file", plain, "/src/hello.txt", {}, "hello", ""},
        {"Greek name option", plain, "/src/hello.txt", {"\u03B4t", std::nullopt}, "\x85t", ""},
    };
    // Each result is read back with readVariableFile, so the checks cover what the written file
    // stores. Names come back lowered, as "Demo" gives "demo", and δ becomes code 0x85 through the
    // code table.
    for (const auto &c : cases) {
        const Conversion conversion = convertProgram(c.input, c.inputPath, "/out/p.89p", c.options);
        const OpenedProgram opened = readVariableFile(conversion.bytes);
        EXPECT_EQ(opened.program.name, c.name) << c.what;
        EXPECT_EQ(opened.program.folder, c.folder) << c.what;
        EXPECT_TRUE(conversion.bytes.starts_with("**TI89**")) << c.what;
    }
    // The plain-text spelling -> becomes code 0x16, and each lone 10 becomes 13 10 in the stored
    // text. The final line end is not kept.
    EXPECT_EQ(readVariableFile(convertProgram(plain, "h.txt", "p.9xp", {}).bytes).program.text,
              "()\r\nPrgm\r\n1\x16x\r\nEndPrgm");
}

// Each case must throw a Failure whose text equals the expected message. If a case returns
// instead, ADD_FAILURE reports it by its description.
TEST(Conversion, FailsWithTheMessageForTheProblem)
{
    const std::string plain = "()\nPrgm\nEndPrgm\n";
    test::VariableFileFixture tokenized;
    // Clearing the text-form flag makes the reader take the fixture's text body as tokens, which
    // it cannot decode.
    tokenized.flag1 = 0;
    const struct {
        const char *what;
        std::string input;
        std::filesystem::path inputPath;
        std::filesystem::path outputPath;
        ConvertOptions options;
        std::string message;
    } cases[] = {
        {"unknown output", plain, "a.txt", "a.8xp", {}, std::string(kUnknownOutputFormatMessage)},
        // Text with the tokenized flag: the zero byte ending the text reads as an empty name.
        {"unreadable tokens",
         tokenized.bytes(),
         "a.9xp",
         "a.txt",
         {},
         tokenProblemMessage(TokenProblem::Malformed, 0x6A)},
        {"file name not a calculator name",
         plain,
         "my program.txt",
         "a.9xp",
         {},
         std::string(kInvalidProgramNameMessage)},
        {"name without codes",
         plain,
         "a.txt",
         "a.txt",
         {"\u20AC", std::nullopt},
         std::string(kInvalidProgramNameMessage)},
        {"folder without codes", plain, "a.txt", "a.9xp", {"a", "\u4E2D"}, std::string(kInvalidFolderNameMessage)},
        {"picture renamed", "\x89PNG\r\n\x1A\n", "/in/pic.9xp", "a.txt", {}, std::string(kWrongSignatureMessage)},
        {"empty input", "", "a.txt", "b.txt", {}, std::string(kEmptyFileMessage)},
        {"function as a program file",
         "(x)\nFunc\nEndFunc",
         "f.txt",
         "f.89p",
         {},
         std::string(kFunctionNeedsFunctionFileMessage)},
    };
    for (const auto &c : cases) {
        try {
            convertProgram(c.input, c.inputPath, c.outputPath, c.options);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), c.message) << c.what;
        }
    }
}

// The type byte sits at 0x48: 8 signature bytes, 2 bytes, the 8-byte folder, 40 zero bytes, the
// 2-byte count, the 4-byte offset and the 8-byte name add up to 72. The function text must give
// type 0x13 there, under the TI-92 Plus signature chosen by the .9xf extension.
TEST(Conversion, AFunctionBecomesAFunctionVariable)
{
    const Conversion conversion = convertProgram("(x)\nFunc\nReturn x\nEndFunc\n", "sq.txt", "sq.9xf", {});
    EXPECT_TRUE(conversion.bytes.starts_with("**TI92P*"));
    EXPECT_EQ(conversion.bytes[0x48], 0x13);
}

// The test takes the token body as the program text shown. A .txt output holds that text just
// before the stop line. A .9xp output stores it in text form, so reading it back says it did not
// come from tokenized form.
TEST(Conversion, TokenizedInputIsWrittenAsText)
{
    test::VariableFileFixture tokenized;
    tokenized.signature = "**TI89**";
    tokenized.body = test::hexBytes("E9 12 E4 00 E8 03 01 1F 08 85 3A E4 00 E8 19 E4 E5 00 00 00 DC");
    const std::string text = "()\r\nPrgm\r\nIf x<3\r\nEndPrgm";

    const Conversion toText = convertProgram(tokenized.bytes(), "in.89p", "out.txt", {});
    EXPECT_NE(toText.bytes.find("\r\n" + text + "\r\n\\STOP92\\"), std::string::npos);
    const Conversion toFile = convertProgram(tokenized.bytes(), "in.89p", "out.9xp", {});
    EXPECT_EQ(readVariableFile(toFile.bytes).program.text, text);
    EXPECT_FALSE(readVariableFile(toFile.bytes).fromTokenizedForm);
}

// A zeroed checksum does not stop the conversion. The reader's checksum warning comes through in
// Conversion::warnings unchanged and alone.
TEST(Conversion, PassesOnTheReadersWarnings)
{
    test::VariableFileFixture badChecksum;
    badChecksum.checksum = 0;
    const Conversion conversion = convertProgram(badChecksum.bytes(), "a.9xp", "a.89p", {});
    EXPECT_EQ(conversion.warnings, std::vector<std::string>{std::string(kChecksumWarning)});
}

} // namespace
} // namespace qarmel
