// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/GraphLinkText.h"
#include "core/files/ProgramFormats.h"
#include "core/files/VariableFile.h"

#include <gtest/gtest.h>

namespace qarmel {
namespace {

// Every non-zero code once, in order: 10 and 13 stand alone (9, 10, 11 and 12, 13, 14), and
// line breaks of the editor around them.
std::string everyCode()
{
    // The parameter line and Prgm open the text, so the codes sit where a program body would be.
    std::string text = "()\r\nPrgm\r\n";
    for (int code = 1; code < 256; ++code)
        text.push_back(static_cast<char>(code));
    // The tail mixes a CRLF pair, a lone 10, a lone 13 followed by a pair, and a last pair before
    // EndPrgm.
    text += "\r\n\n\r\r\n\r\nEndPrgm";
    return text;
}

// What a calculator file makes of an editor text: every 13 is a line break.
std::string withLoneThirteensAsLineBreaks(const std::string &text)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        result.push_back(text[i]);
        // A 13 at the end of the text, or one not followed by 10, gets a 10 after it. "x\r"
        // becomes "x\r\n", and "\r\r\n" gains one 10 after its first 13.
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            result.push_back('\n');
    }
    return result;
}

TEST(RoundTrip, GraphLinkTextGivesBackEveryCodeAndTheName)
{
    // The short texts put lone and paired breaks at the very start and end, where the check looks
    // past the text's edges.
    const std::string texts[] = {everyCode(), "\n", "\r", "\ra\n", "x\r", "\n\r\n"};
    for (const auto &text : texts) {
        const CalculatorProgram program{text, "Prog1", ""};
        // GraphLink text must return the exact bytes and the name as given, with no case change
        // and no lone-13 rewriting.
        EXPECT_EQ(readGraphLinkText(graphLinkText(program, u"/tmp/p.txt")).program, program);
    }
}

TEST(RoundTrip, CalculatorFilesGiveBackEveryCodeWithLoneThirteensAsLineBreaks)
{
    const std::string texts[] = {everyCode(), "\n", "\r", "\ra\n", "x\r", "\n\r\n"};
    for (const Calculator calculator : {Calculator::Ti92Plus, Calculator::Ti89}) {
        for (const auto &text : texts) {
            // Calculator files store the name and folder in lower case, so "Prog1" and "Main" come
            // back as "prog1" and "main".
            const OpenedProgram opened = readVariableFile(variableFile(calculator, {text, "Prog1", "Main"}));
            const CalculatorProgram expected{withLoneThirteensAsLineBreaks(text), "prog1", "main"};
            EXPECT_EQ(opened.program, expected);
            // No code, not even 13 alone, may raise a warning when read back.
            EXPECT_TRUE(opened.warnings.empty());
        }
    }
}

TEST(RoundTrip, EditorTextWithoutLoneThirteensComesBackExactlyFromEveryFormat)
{
    // Both texts use only CRLF pairs and lone 10s, never a lone 13, so every format must return
    // them byte for byte; each also holds a \x16.
    const CalculatorProgram prgm{"()\r\nPrgm\r\n1\x16x\r\n\nDisp x\r\nEndPrgm", "demo", "main"};
    const CalculatorProgram func{"(x)\r\nFunc\r\n\nReturn x\x16y\r\nEndFunc", "demo", "main"};
    // readByContent receives only the bytes, not a file name, so each format must be recognised
    // from its content.
    for (const auto &entry : kOutputFormats) {
        // .9xf and .89f take functions only.
        const CalculatorProgram &program = entry.extension.ends_with('f') ? func : prgm;
        const std::string bytes = programFileBytes(entry.format, program, u"/tmp/demo.x");
        const OpenedProgram opened = readByContent(bytes);
        EXPECT_EQ(opened.program.text, program.text) << entry.extension;
        // Only the text and the name are compared; the folder is not checked here.
        EXPECT_EQ(opened.program.name, program.name) << entry.extension;
    }
}

} // namespace
} // namespace qarmel
