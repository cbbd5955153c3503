// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/VariableFile.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/tokens/TokenMessages.h"
#include "tests/core/files/FileBytes.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace qarmel {
namespace {

using test::hexBytes;
using test::VariableFileFixture;

// The published text-form example: "()", "Prgm", two empty lines, "EndPrgm", cursor at offset 8.
const std::string kExampleVariable =
    "00 1B 28 29 0D 50 72 67 6D 0D 0D 0D 45 6E 64 50 72 67 6D 00 00 08 19 E4 E5 00 00 08 DC";
// The same text as the example with each 0D written as CRLF, as the editor holds it.
const std::string kExampleEditorText = "()\r\nPrgm\r\n\r\n\r\nEndPrgm";
// In the file, "()\rPrgm\r" is 8 bytes, but in the editor "()\r\nPrgm\r\n" is 10 characters. So
// editor caret 10 is the file cursor 8 of the example.
const int kExampleCaret = 10; // the start of the first empty line

// Puts the given 8-byte signature before fixed header bytes shared by both calculators, so the two
// expected files differ only in their first 8 bytes.
std::string exampleHeader(std::string_view signature)
{
    return std::string(signature) + hexBytes("01 00  6D 61 69 6E 00 00 00 00") + std::string(40, '\0')
           + hexBytes("01 00  52 00 00 00  70 72 6F 67 31 00 00 00  12 00 00 00  75 00 00 00  A5 5A  00 00 00 00");
}

TEST(VariableFileWriter, WritesThePublishedExampleByteForByte)
{
    const CalculatorProgram program{kExampleEditorText, "Prog1", "MAIN"};
    const struct {
        Calculator calculator;
        std::string_view signature;
    } cases[] = {{Calculator::Ti92Plus, "**TI92P*"}, {Calculator::Ti89, "**TI89**"}};
    for (const auto &c : cases) {
        // The header, the example variable and two closing bytes. The name "Prog1" and folder
        // "MAIN", given in mixed and upper case, must still give these exact bytes.
        const std::string expected = exampleHeader(c.signature) + hexBytes(kExampleVariable) + hexBytes("B1 07");
        EXPECT_EQ(variableFile(c.calculator, program, kExampleCaret), expected) << c.signature;
    }
}

TEST(VariableFileWriter, EmptyFolderIsZerosAndTheCaretDefaultsToTheStart)
{
    const std::string file = variableFile(Calculator::Ti92Plus, {"()\r\nPrgm\r\nEndPrgm", "a", ""});
    // An empty folder leaves all 8 folder bytes at 0x0A zero, and the one-letter name at 0x40 is
    // padded with 7 zero bytes.
    EXPECT_EQ(file.substr(0x0A, 8), std::string(8, '\0'));
    EXPECT_EQ(file.substr(0x40, 8), "a"s + std::string(7, '\0'));
    // The cursor word lies 9 bytes before the final 2; with no caret argument it must be zero.
    const std::size_t cursor = file.size() - 2 - 9;
    EXPECT_EQ(file.substr(cursor, 2), std::string(2, '\0'));
}

TEST(VariableFileWriter, RefusesWhatTheCalculatorCannotTakeBeforeWritingAnything)
{
    // Names that are empty, 9 characters long or start with a digit, a folder holding a space, and
    // text one byte over kVariableTextLimit must each throw with their own message.
    const struct {
        const char *what;
        CalculatorProgram program;
        std::string_view message;
    } cases[] = {
        {"empty name", {"x", "", "main"}, kInvalidProgramNameMessage},
        {"long name", {"x", "program12", "main"}, kInvalidProgramNameMessage},
        {"digit first", {"x", "1prog", "main"}, kInvalidProgramNameMessage},
        {"bad folder", {"x", "prog", "my folder"}, kInvalidFolderNameMessage},
        {"too long", {std::string(kVariableTextLimit + 1, 'a'), "prog", "main"}, kProgramTooLongMessage},
    };
    // ADD_FAILURE runs only if variableFile returns; a throw goes to the catch, which checks the
    // message.
    for (const auto &c : cases) {
        try {
            variableFile(Calculator::Ti92Plus, c.program);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), c.message) << c.what;
        }
    }
}

TEST(VariableFileWriter, WritesAFunctionWithTheFunctionTypeAndTag)
{
    // Only Func alone on the line after the parameter line, in any case and with spaces around it
    // or a ':' after it, gives type 0x13 and tag 0x17. Func on a later line, on the first line, a
    // one-line text and a word starting with Func all give the program values 0x12 and 0x19.
    const struct {
        const char *what;
        std::string text;
        char type;
        char tag;
    } cases[] = {
        {"program", "()\r\nPrgm\r\nEndPrgm", 0x12, 0x19},
        {"function", "(x)\r\nFunc\r\nReturn x\r\nEndFunc", 0x13, 0x17},
        {"Func in any case with spaces", "(x)\r\n  func \r\nEndFunc", 0x13, 0x17},
        {"Func on a later line", "()\r\nPrgm\r\nFunc", 0x12, 0x19},
        {"Func on the first line", "Func\r\nx", 0x12, 0x19},
        {"one line", "(x)", 0x12, 0x19},
        {"function on one line", "(x)\r\nFunc:Local q:x\x16q:Return q:EndFunc", 0x13, 0x17},
        {"program on one line", "()\r\nPrgm:Disp 1:EndPrgm", 0x12, 0x19},
        {"a word starting with Func", "()\r\nFuncs", 0x12, 0x19},
    };
    for (const auto &c : cases) {
        const std::string file = variableFile(Calculator::Ti89, {c.text, "f", ""});
        // The type byte of the variable is at offset 0x48 of the file.
        EXPECT_EQ(file[0x48], c.type) << c.what;
        // The tag is the 7th byte before the end mark: tag, E4 E5 00, flag 2, flag 1, DC, checksum.
        EXPECT_EQ(file[file.size() - 2 - 7], c.tag) << c.what;
        // Choosing the type changes nothing in the text, which reads back unchanged.
        EXPECT_EQ(readVariableFile(file).program.text, c.text) << c.what;
    }
}

TEST(VariableFileWriter, HoldsTheLongestTextTheSizeWordAllows)
{
    // Line breaks count one in the file, so the editor's text is longer than the limit.
    std::string text;
    // Each "abc\r\n" is 5 editor characters but 4 file bytes, since the pair is written as one 13.
    // Groups are added while 4 more bytes fit in kVariableTextLimit.
    for (std::size_t inFile = 0; inFile + 4 <= kVariableTextLimit; inFile += 4)
        text += "abc\r\n";
    text += "a";
    const std::string file = variableFile(Calculator::Ti89, {text, "big", "main"});
    // The size word at 0x56 reads FFFF, its largest value. The file is the 0x58 bytes up to the
    // data, FFFF bytes counted by the word, and 2 bytes after them.
    EXPECT_EQ(file.size(), 0x58 + 0xFFFF + 2u);
    EXPECT_EQ(file.substr(0x56, 2), "\xFF\xFF");
    EXPECT_EQ(readVariableFile(file).program.text, text);
    // One more character would overflow the size word, so writing must throw.
    EXPECT_THROW(variableFile(Calculator::Ti89, {text + "b", "big", "main"}), Failure);
}

TEST(VariableFileReader, ReadsTheTextNameAndFolderOfGoodFiles)
{
    // Each fixture changes one field of the default, which reads as program "prog1" in folder
    // "main".
    VariableFileFixture function;
    function.type = 0x13;
    function.text = "(x)\rFunc\rReturn x^2\rEndFunc";
    VariableFileFixture ti89;
    ti89.signature = "**TI89**";
    VariableFileFixture lowerCaseSignature;
    lowerCaseSignature.signature = "**ti92p*";
    VariableFileFixture longNames;
    longNames.folder = "abcdefgh";
    longNames.name = "ijklmnop";
    VariableFileFixture zeroInNames;
    // The zero bytes cut both names: "ma\0in" reads as "ma" and "ab\0cd" as "ab".
    zeroInNames.folder = "ma\0in\0\0\0"s;
    zeroInNames.name = "ab\0cd\0\0"s;
    VariableFileFixture extraBytes;
    // Bytes after the checksum are ignored.
    extraBytes.appended = "padding";

    const struct {
        const char *what;
        VariableFileFixture fixture;
        CalculatorProgram expected;
    } cases[] = {
        {"program", {}, {"()\r\nPrgm\r\n\r\nEndPrgm", "prog1", "main"}},
        {"function", function, {"(x)\r\nFunc\r\nReturn x^2\r\nEndFunc", "prog1", "main"}},
        {"TI-89", ti89, {"()\r\nPrgm\r\n\r\nEndPrgm", "prog1", "main"}},
        {"signature in lower case", lowerCaseSignature, {"()\r\nPrgm\r\n\r\nEndPrgm", "prog1", "main"}},
        {"names of 8 characters", longNames, {"()\r\nPrgm\r\n\r\nEndPrgm", "ijklmnop", "abcdefgh"}},
        {"a name ends at its first zero byte", zeroInNames, {"()\r\nPrgm\r\n\r\nEndPrgm", "ab", "ma"}},
        {"bytes after the checksum", extraBytes, {"()\r\nPrgm\r\n\r\nEndPrgm", "prog1", "main"}},
    };
    for (const auto &c : cases) {
        const OpenedProgram opened = readVariableFile(c.fixture.bytes());
        // The fixtures hold 13 alone as line breaks, and each comes back as a CRLF pair in the
        // program text.
        EXPECT_EQ(opened.program, c.expected) << c.what;
        EXPECT_TRUE(opened.warnings.empty()) << c.what;
    }
}

TEST(VariableFileReader, NamesTheProblemOfFilesItCannotOpen)
{
    VariableFileFixture wrongSignature;
    wrongSignature.signature = "**TI83F*";
    VariableFileFixture list;
    list.type = 0x04;
    VariableFileFixture textVariable;
    textVariable.type = 0x0B;
    VariableFileFixture tokenized;
    // A body that is not text form, whose tokens cannot be read.
    tokenized.body = hexBytes("E9 12 34 56 00 00 08 19 E4 E5 00 00 00 DC");
    VariableFileFixture textFlagClear;
    // With the text-form flag cleared, the same text is read as tokens and fails at 0x6A.
    textFlagClear.flag1 = 0x00;
    VariableFileFixture truncated;
    // Cutting 5 bytes loses part of the variable; cutting 1 loses part of the checksum. Both count
    // as damage.
    truncated.cutFromEnd = 5;
    VariableFileFixture checksumCut;
    checksumCut.cutFromEnd = 1;
    VariableFileFixture noEndMark;
    // The last byte is DD where the good bodies end in DC, so the end mark is missing.
    noEndMark.body = "()\rPrgm\rEndPrgm"s + std::string("\0\0\0\x19\xE4\xE5\0\0\x08\xDD", 10);
    VariableFileFixture noTextEnd;
    // The byte right after the text is 01 instead of the zero that ends it.
    noTextEnd.body = "()\rPrgm\rEndPrgm"s + std::string("\x01\0\0\x19\xE4\xE5\0\0\x08\xDC", 10);
    VariableFileFixture zeroInText;
    zeroInText.text = "()\rPr\0gm\rEndPrgm"s;
    VariableFileFixture sizeTooSmall;
    // A 3-byte body gives a size word smaller than the trailer it must contain.
    sizeTooSmall.body = std::string("\0\x08\xDC", 3);
    // The first 60 bytes stop inside the header.
    const std::string headerOnly = VariableFileFixture{}.bytes().substr(0, 60);

    // Every unreadable file throws a Failure whose message names the problem. The token cases also
    // give the offset of the bad byte.
    const struct {
        const char *what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"empty file", "", std::string(kWrongSignatureMessage)},
        {"wrong signature", wrongSignature.bytes(), std::string(kWrongSignatureMessage)},
        {"plain text", "()\r\nPrgm\r\nEndPrgm", std::string(kWrongSignatureMessage)},
        {"list", list.bytes(), "This file holds a list, not a program or a function, so it cannot be opened."},
        {"text variable", textVariable.bytes(), notAProgramMessage(0x0B)},
        // The upper zero of an empty name at 0x5D; the text's zero bytes read as one at 0x6A.
        {"tokens that cannot be read", tokenized.bytes(), tokenProblemMessage(TokenProblem::Malformed, 0x5D)},
        {"text-form flag clear", textFlagClear.bytes(), tokenProblemMessage(TokenProblem::Malformed, 0x6A)},
        {"header cut short", headerOnly, std::string(kDamagedMessage)},
        {"variable cut short", truncated.bytes(), std::string(kDamagedMessage)},
        {"checksum cut short", checksumCut.bytes(), std::string(kDamagedMessage)},
        {"no end mark", noEndMark.bytes(), std::string(kDamagedMessage)},
        {"text not ended by zero", noTextEnd.bytes(), std::string(kDamagedMessage)},
        {"zero byte in the text", zeroInText.bytes(), std::string(kDamagedMessage)},
        {"size word below the trailer", sizeTooSmall.bytes(), std::string(kDamagedMessage)},
    };
    // As in the writer tests, returning without a throw is itself the failure.
    for (const auto &c : cases) {
        try {
            readVariableFile(c.bytes);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), c.message) << c.what;
        }
    }
}

TEST(VariableFileReader, RebuildsTheTextOfTokenizedProgramsAndFunctions)
{
    VariableFileFixture program;
    // Two tokenized bodies: a program and a one-expression function. Their decoded texts are
    // listed in the cases below.
    program.body = hexBytes("E9 12 E4 00 E8 01 01 1F 08 80 00 E8 19 E4 E5 00 00 40 DC");
    VariableFileFixture function;
    function.type = 0x13;
    function.body = hexBytes("E9 02 01 1F 08 93 E5 08 00 00 00 DC");
    const struct {
        const char *what;
        VariableFileFixture fixture;
        std::string text;
    } cases[] = {
        {"program", program, "()\r\nPrgm\r\n1\x16x\r\nEndPrgm"},
        {"one-expression function", function, "(x)\r\nFunc\r\nx^2\r\nEndFunc"},
    };
    for (const auto &c : cases) {
        const OpenedProgram opened = readVariableFile(c.fixture.bytes());
        EXPECT_EQ(opened.program, (CalculatorProgram{c.text, "prog1", "main"})) << c.what;
        // These files must be marked tokenized and open with no warning.
        EXPECT_TRUE(opened.fromTokenizedForm) << c.what;
        EXPECT_TRUE(opened.warnings.empty()) << c.what;
        // Saved, it is a text-form file that opens again as the same text.
        const OpenedProgram again = readVariableFile(variableFile(Calculator::Ti89, opened.program));
        EXPECT_EQ(again.program.text, c.text) << c.what;
        EXPECT_FALSE(again.fromTokenizedForm) << c.what;
    }
    // The default fixture is text form, so its file must not be marked tokenized.
    EXPECT_FALSE(readVariableFile(VariableFileFixture{}.bytes()).fromTokenizedForm);
}

TEST(VariableFileReader, OpensAFileWithAWrongChecksumAndWarns)
{
    VariableFileFixture fixture;
    // A checksum one above the right one.
    fixture.checksum = static_cast<std::uint16_t>(fixture.rightChecksum() + 1);
    const OpenedProgram opened = readVariableFile(fixture.bytes());
    EXPECT_EQ(opened.program.text, "()\r\nPrgm\r\n\r\nEndPrgm");
    // The program still opens, with exactly one warning about the checksum.
    ASSERT_EQ(opened.warnings.size(), 1u);
    EXPECT_EQ(opened.warnings[0], kChecksumWarning);
}

TEST(VariableFileReader, KeepsTheLastCharacterWhenTheChecksumEndsInASpaceByte)
{
    VariableFileFixture fixture;
    // Lengthens a line of '~' until the high byte of the checksum is a space; that byte is the
    // last of the file, as the ASSERT confirms.
    for (int filler = 0; fixture.rightChecksum() >> 8 != ' '; ++filler)
        fixture.text = "()\rPrgm\r" + std::string(filler, '~') + "\rEndPrgm";
    ASSERT_EQ(fixture.bytes().back(), ' ');
    const OpenedProgram opened = readVariableFile(fixture.bytes());
    // The text still ends with EndPrgm and no checksum warning is given, so the final space byte
    // was read as part of the checksum, not trimmed from the file.
    EXPECT_TRUE(opened.program.text.ends_with("\r\nEndPrgm"));
    EXPECT_TRUE(opened.warnings.empty());
}

TEST(VariableFileReader, EachLineBreakIsOneEditorLineBreak)
{
    VariableFileFixture fixture;
    // Each 13 of the file becomes one CRLF pair, while a 10 passes through unchanged, so "\r\n" in
    // the file reads as "\r\n\n".
    fixture.text = "()\r\rPrgm\r\n\rEndPrgm";
    EXPECT_EQ(readVariableFile(fixture.bytes()).program.text, "()\r\n\r\nPrgm\r\n\n\r\nEndPrgm");
}

TEST(VariableFileReader, ReportsProgressOverTheTextUpTo100)
{
    std::vector<int> reported;
    // The callback collects each percentage reported while the text is read.
    readVariableFile(VariableFileFixture{}.bytes(), [&reported](int percent) { reported.push_back(percent); });
    ASSERT_FALSE(reported.empty());
    EXPECT_EQ(reported.back(), 100);
    // The reports must never go down and must end at 100.
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
}

} // namespace
} // namespace qarmel
