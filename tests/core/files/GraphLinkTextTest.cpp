// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/GraphLinkText.h"
#include "core/files/GraphLinkEscapes.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/text/NewProgram.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace std::string_literals;

namespace qarmel {
namespace {

const std::string kTemplateFile = "\\START92\\\r\n"
                                  "\\COMMENT=\r\n"
                                  "\\NAME=Prog1\r\n"
                                  "\\FILE=a.txt\r\n"
                                  "()\r\n"
                                  "prgm\r\n"
                                  "\r\n"
                                  "endprgm\r\n"
                                  "\\STOP92\\\r\n";

TEST(GraphLinkTextWriter, WritesTheNewProgramTemplateAs79Bytes)
{
    const CalculatorProgram program{std::string(kProgramTemplate), std::string(kNewProgramName), "main"};
    const std::string file = graphLinkText(program, u"C:\\a.txt");
    EXPECT_EQ(file, kTemplateFile);
    // 79 bytes are the four header lines (11 + 11 + 13 + 13 = 48), the 19-byte template text plus
    // its closing 13 10, and the 10-byte stop line.
    EXPECT_EQ(file.size(), 79u);
}

// The text is copied byte for byte and one 13 10 is added after it, even when it already ends in a
// line break, so "a\r\n" gives an empty line before the stop line. The file name is cut after the
// last / or \. Characters in it with a code become that code, and the others become '?'.
TEST(GraphLinkTextWriter, WritesTheTextAsRawCodesBetweenHeaderAndStopLine)
{
    const struct {
        const char *what;
        std::string text;
        std::u16string path;
        std::string expectedBody; // from the file name on
    } cases[] = {
        {"text ending in a line break", "a\r\n", u"/p.txt", "p.txt\r\na\r\n\r\n"},
        {"calculator characters", "x\x16y\xA9", u"/p.txt", "p.txt\r\nx\x16y\xA9\r\n"},
        {"lone 13 and 10", "a\rb\nc", u"/p.txt", "p.txt\r\na\rb\nc\r\n"},
        {"file name alone, after either separator", "a", u"C:\\d\\e/p.txt", "p.txt\r\na\r\n"},
        {"name with calculator look-alikes", "a", u"/d/\u03C0\u00E9.txt", "\x8C\xE9.txt\r\na\r\n"},
        {"name without codes", "a", u"/d/\u20AC\u4E2D.txt",
         "?"
         "?.txt\r\na\r\n"},
    };
    for (const auto &c : cases) {
        const std::string file = graphLinkText({c.text, "n", ""}, c.path);
        EXPECT_EQ(file, "\\START92\\\r\n\\COMMENT=\r\n\\NAME=n\r\n\\FILE=" + c.expectedBody + "\\STOP92\\\r\n")
            << c.what;
    }
}

TEST(GraphLinkTextWriter, ProgressFollowsTheProgramTextAndReaches100)
{
    const CalculatorProgram program{std::string(kProgramTemplate), "Prog1", "main"};
    std::vector<int> reported;
    graphLinkText(program, u"C:\\a.txt", [&reported](int percent) { reported.push_back(percent); });
    // 100 * i / 19 after each character i, each value once.
    std::vector<int> expected;
    // Integer division gives 5, 10, 15, 21 and so on, and exactly 100 at i = 19, since the
    // template text is 19 bytes long.
    for (int i = 1; i <= 19; ++i)
        expected.push_back(100 * i / 19);
    EXPECT_EQ(reported, expected);
}

TEST(GraphLinkTextWriter, SavesProgramsPastTheOld32KLimitWhole)
{
    std::string text;
    while (text.size() < 70'000)
        text += "Disp \"line\"\r\n";
    const std::string file = graphLinkText({text, "big", ""}, u"/big.txt");
    // The 60 extra bytes are the 48 bytes of header lines for the name "big" and the file big.txt,
    // the added 13 10, and the 10-byte stop line. Reading back returns the whole 70,000-plus bytes
    // unchanged.
    EXPECT_EQ(file.size(), text.size() + 60);
    EXPECT_EQ(readGraphLinkText(file).program.text, text);
}

// The name comes from \NAME= and is cut to eight bytes with its case kept, and the folder is
// always empty here. Other header tags may be absent or in any order, but a tag seen a second time
// starts the program text. The text runs up to the last stop line. Lines ended by 10 alone come
// back ended by 13 10, and lines after that stop line are dropped.
TEST(GraphLinkTextReader, ReadsNameAndProgramLinesUpToTheStopLine)
{
    const struct {
        const char *what;
        std::string file;
        CalculatorProgram expected;
    } cases[] = {
        {"own file", kTemplateFile, {std::string(kProgramTemplate), "Prog1", ""}},
        {"lines ended by 10",
         "\\START92\\\n\\COMMENT=\n\\NAME=p\n\\FILE=x\n()\nPrgm\nEndPrgm\n\\STOP92\\\n",
         {"()\r\nPrgm\r\nEndPrgm", "p", ""}},
        {"header lines missing or reordered",
         "\\START92\\\r\n\\NAME=p\r\n\\COMMENT=hi\r\nab\r\n\\STOP92\\\r\n",
         {"ab", "p", ""}},
        {"a repeated tag is program text",
         "\\START92\\\r\n\\NAME=p\r\n\\NAME=q\r\n\\STOP92\\\r\n",
         {"\\NAME=q", "p", ""}},
        {"stop line inside the program",
         "\\START92\\\r\n\\NAME=p\r\na\r\n\\STOP92\\\r\nb\r\n\\STOP92\\\r\n",
         {"a\r\n\\STOP92\\\r\nb", "p", ""}},
        {"stop line without line end", "\\START92\\\r\n\\NAME=p\r\na\r\n\\STOP92\\", {"a", "p", ""}},
        {"lines after the last stop line left out",
         "\\START92\\\r\n\\NAME=p\r\na\r\n\\STOP92\\\r\nb\r\nc",
         {"a", "p", ""}},
        {"empty program", "\\START92\\\r\n\\NAME=p\r\n\\STOP92\\\r\n", {"", "p", ""}},
        {"long name cut to 8", "\\START92\\\r\n\\NAME=abcdefghij\r\n\\STOP92\\\r\n", {"", "abcdefgh", ""}},
        {"backslash names",
         "\\START92\\\r\n\\NAME=p\r\n1\\->\\x\\(C)\\\\(-)\\\\e\\\\i\\\\q\r\n\\STOP92\\\r\n",
         {"1\x16x\xA9\xAD\x96\x97\\q", "p", ""}},
    };
    for (const auto &c : cases) {
        const OpenedProgram opened = readGraphLinkText(c.file);
        EXPECT_EQ(opened.program, c.expected) << c.what;
        EXPECT_TRUE(opened.warnings.empty()) << c.what;
    }
}

TEST(GraphLinkTextReader, WarnsOfAMissingStopLineAndOfZeroBytes)
{
    const struct {
        const char *what;
        std::string file;
        std::string expectedText;
        std::string_view warning;
    } cases[] = {
        {"cut before the stop line", "\\START92\\\r\n\\NAME=p\r\na\r\nb\r\n", "a\r\nb", kMissingStopLineWarning},
        {"only the first line", "\\START92\\", "", kMissingStopLineWarning},
        {"zero bytes", "\\START92\\\r\n\\NAME=p\0q\r\na\0b\\\0e\\\r\n\\STOP92\\\r\n"s, "ab\x96", kZeroBytesWarning},
    };
    for (const auto &c : cases) {
        const OpenedProgram opened = readGraphLinkText(c.file);
        EXPECT_EQ(opened.program.text, c.expectedText) << c.what;
        EXPECT_EQ(opened.warnings, std::vector<std::string>{std::string(c.warning)}) << c.what;
    }
    // Without a stop line, the zero byte inside the name is still dropped, leaving "pq".
    EXPECT_EQ(readGraphLinkText("\\START92\\\r\n\\NAME=p\0q\r\n"s).program.name, "pq");
}

TEST(GraphLinkTextReader, TellsGraphLinkTextByItsFirstLine)
{
    const struct {
        std::string bytes;
        bool graphLink;
    } cases[] = {
        {"\\START92\\\r\n", true},   {"\\START92\\\n", true},    {"\\START92\\\r", true},     {"\\START92\\", true},
        {"\\START92\\x\r\n", false}, {"\\START89\\\r\n", false}, {" \\START92\\\r\n", false}, {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isGraphLinkText(c.bytes), c.graphLink) << c.bytes;
    EXPECT_THROW(readGraphLinkText("()\r\nPrgm"), Failure);
}

TEST(GraphLinkTextReader, ALiteralBackslashNameInTheProgramOpensAsItsCharacter)
{
    const std::string file = graphLinkText({"\"\\->\\\"", "p", ""}, u"/p.txt");
    EXPECT_EQ(readGraphLinkText(file).program.text, "\"\x16\"");
}

// Wraps the given lines in a full header and adds one 13 10 before the stop line, as the writer
// does.
std::string programLinesFile(std::string_view lines)
{
    return "\\START92\\\r\n\\COMMENT=\r\n\\NAME=p\r\n\\FILE=p.9xp\r\n" + std::string(lines) + "\r\n\\STOP92\\\r\n";
}

TEST(GraphLinkTextReader, DecodesEveryKnownBackslashNameAndNothingElse)
{
    const std::span<const GraphLinkEscape> escapes = graphLinkEscapes();
    ASSERT_EQ(escapes.size(), 38u);
    for (const GraphLinkEscape &escape : escapes) {
        const std::string written = "\"" + std::string("\\") + std::string(escape.name) + "\\\"";
        EXPECT_EQ(readGraphLinkText(programLinesFile(written)).program.text,
                  "\"" + std::string(1, char(escape.code)) + "\"")
            << escape.name;
    }

    const struct {
        const char *what;
        std::string line;
        std::string text;
    } cases[] = {
        {"adjacent names", "1\\->\\\\alpha\\", "1\x16\x80"},
        {"names of several letters", "\\sigma\\\\root\\(x)\\!=\\x\\^2\\\\ee\\", "\x8F\xA8(x)\x9Dx\xB2\x95"},
        {"folder-qualified call", "ct\\poly2cof(a)", "ct\\poly2cof(a)"},
        {"folder-qualified call before a name", "ct\\f(a)\\->\\b",
         "ct\\f(a)\x16"
         "b"},
        {"unknown name", "\\foo\\", "\\foo\\"},
        {"bare backslashes", "\\ \\\\", "\\ \\\\"},
        {"a name's case counts", "\\SIGMA\\\\Sigma\\", "\\SIGMA\\\x8E"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readGraphLinkText(programLinesFile(c.line)).program.text, c.text) << c.what;
}

// A single empty line after a line reading EndPrgm or EndFunc, in any case and with spaces around
// it, is dropped at the stop line. Several empty lines, or one after other text, stay part of the
// program.
TEST(GraphLinkTextReader, KeepsTheProgramLinesOfOtherLinkSoftwareExactly)
{
    const struct {
        const char *what;
        std::string lines;
        std::string text;
    } cases[] = {
        {"empty line after EndPrgm", "()\r\nPrgm\r\nEndPrgm\r\n", "()\r\nPrgm\r\nEndPrgm"},
        {"empty line after EndFunc", "(x)\r\nFunc\r\nx\r\n endfunc \r\n", "(x)\r\nFunc\r\nx\r\n endfunc "},
        {"empty line after other text is the program's", "()\r\nPrgm\r\n", "()\r\nPrgm\r\n"},
        {"two empty lines are the program's", "()\r\nPrgm\r\nEndPrgm\r\n\r\n", "()\r\nPrgm\r\nEndPrgm\r\n\r\n"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(readGraphLinkText(programLinesFile(c.lines)).program.text, c.text) << c.what;
}

// Codes such as 0x16 and 0x8F go out as raw bytes and never as backslash names. Reading the file
// back gives a program equal in text, name and empty folder.
TEST(GraphLinkTextWriter, WritesCalculatorCodesRawNeverAsBackslashNames)
{
    const CalculatorProgram program{"()\r\nPrgm\r\n1\x16\x8F\r\nEndPrgm", "p", ""};
    const std::string file = graphLinkText(program, u"/d/p.txt");
    EXPECT_EQ(file, "\\START92\\\r\n\\COMMENT=\r\n\\NAME=p\r\n\\FILE=p.txt\r\n()\r\nPrgm\r\n1\x16\x8F\r\nEndPrgm\r\n"
                    "\\STOP92\\\r\n");
    EXPECT_EQ(readGraphLinkText(file).program, program);
}

} // namespace
} // namespace qarmel
