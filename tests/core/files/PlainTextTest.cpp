// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PlainText.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"

#include <gtest/gtest.h>

using namespace std::string_literals;

namespace qarmel {
namespace {

// Unicode look-alikes and the spellings ->, <=, >= and != become codes. (C) becomes 0xA9 only at
// the start of a line, after optional spaces and a colon, while (C) elsewhere and ^T stay. Line
// ends 10, 13, 13 10 and U+2028 all become 13 10, and only one final line end is dropped, so empty
// lines stay. A tab becomes one space, a byte order mark is removed, and plain text gives no name.
TEST(PlainTextReader, TurnsCharactersAndSpellingsIntoCodes)
{
    const struct {
        const char *what;
        std::string file;
        std::string expected;
    } cases[] = {
        {"ASCII", "()\r\nPrgm\r\nEndPrgm", "()\r\nPrgm\r\nEndPrgm"},
        {"calculator look-alikes", "1\u2192x\r\n\u00A9 note\r\n\u221A(x)\u2264\u03C0",
         "1\x16x\r\n\xA9 note\r\n\xA8(x)\x9C\x8C"},
        {"ASCII spellings", "1->x:If a<=b and c>=d and e!=f",
         "1\x16x:If a\x9C"
         "b and c\x9E"
         "d and e\x9D"
         "f"},
        {"(C) at the start of a line", "(C) one\r\n  :(C) two", "\xA9 one\r\n  :\xA9 two"},
        {"(C) and ^T elsewhere stay", "f(C)\r\nm^T", "f(C)\r\nm^T"},
        {"line ends of every kind",
         "a\nb\rc\r\nd\xE2\x80\xA8"
         "e",
         "a\r\nb\r\nc\r\nd\r\ne"},
        {"a final line end only ends the line", "a\nb\n", "a\r\nb"},
        {"empty lines are kept", "\n\na\n\n", "\r\n\r\na\r\n"},
        {"tab", "\tDisp x", " Disp x"},
        {"byte order mark", "\xEF\xBB\xBFPrgm", "Prgm"},
    };
    for (const auto &c : cases) {
        const OpenedProgram opened = readPlainText(c.file);
        EXPECT_EQ(opened.program.text, c.expected) << c.what;
        EXPECT_TRUE(opened.warnings.empty()) << c.what;
        EXPECT_TRUE(opened.program.name.empty()) << c.what;
    }
}

// Zero bytes and characters without a code are removed. The zero-byte warning comes first, then
// one warning listing each left-out character once, in order of first appearance, so the € that
// occurs twice is listed once.
TEST(PlainTextReader, LeavesOutWhatHasNoCodeAndSaysSo)
{
    const OpenedProgram opened = readPlainText("a\u20AC\u4E2D\u20AC\0b\U0001F600"s);
    EXPECT_EQ(opened.program.text, "ab");
    const std::vector<std::string> expected = {
        std::string(kZeroBytesWarning),
        std::string(kCharactersLeftOutWarning) + "\u20AC\u4E2D\U0001F600",
    };
    EXPECT_EQ(opened.warnings, expected);
}

// The message names the first byte that breaks UTF-8 and its offset. In the executable head the
// bytes before offset 18 are single-byte characters. A sequence cut at the end is reported at its
// lead byte, and the overlong 0xC0 0x80 is refused at 0xC0.
TEST(PlainTextReader, RefusesWhatIsNotUtf8NamingTheFirstBadByte)
{
    const struct {
        const char *what;
        std::string file;
        std::string_view where;
    } cases[] = {
        {"single-byte text", "\xA9 note", "the byte 0xA9 at offset 0 is not UTF-8."},
        {"head of an executable",
         "\x7F"
         "ELF\x02\x01\x01\0\0\0\x03\0>\0\x01\0\0\0\xE0\x5A"s,
         "the byte 0xE0 at offset 18 is not UTF-8."},
        {"cut character at the end", "ab\xE2\x86", "the byte 0xE2 at offset 2 is not UTF-8."},
        {"overlong zero", "x\xC0\x80", "the byte 0xC0 at offset 1 is not UTF-8."},
    };
    for (const auto &c : cases) {
        try {
            readPlainText(c.file);
            ADD_FAILURE() << c.what << ": no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(failure.what(), std::string(kNotTextMessage) + std::string(c.where)) << c.what;
        }
    }
}

// codesOfUtf8 gives nothing unless every character has a code and the bytes are UTF-8. For
// example, € or a bare 0xFF gives nullopt, while empty input gives an empty string.
TEST(PlainTextReader, ConvertsNamesOnlyWhenEveryCharacterHasACode)
{
    EXPECT_EQ(codesOfUtf8("prog\u03B4"), "prog\x85");
    EXPECT_EQ(codesOfUtf8(""), "");
    EXPECT_FALSE(codesOfUtf8("prog\u20AC").has_value());
    EXPECT_FALSE(codesOfUtf8("prog\xFF").has_value());
}

} // namespace
} // namespace qarmel
