// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Lexer.h"

#include "core/language/CommandTable.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace qarmel {
namespace {

using K = TokenKind;
using Words = std::vector<std::pair<std::string, TokenKind>>;

// A token that names the built-in `name`, as the lexer gives it.
Token builtIn(int position, int length, TokenKind kind, const char *name)
{
    // Narrowed to std::int16_t to fill the fourth field of Token with the built-in's command
    // index; the tests write every other expected token with only three values.
    return {position, length, kind, static_cast<std::int16_t>(commandIndexOf(name))};
}

// Each token as its text and kind, so a table reads like the line it describes.
Words wordsOf(const std::string &line)
{
    // Slicing the line by each token's position and length lets a failing case print text and
    // kinds instead of bare offsets.
    Words words;
    for (const Token &token : lexLine(line))
        words.emplace_back(line.substr(token.position, token.length), token.kind);
    return words;
}

// Among the cases: "xminy" stays one user name, so a longer name wins over the built-in it begins
// with; "0bz" splits into the number "0" and the name "bz", because no binary digit follows the
// prefix; after Title or Item a name is a label only when a comma comes before it.
TEST(Lexer, LinesGiveTheirTokens)
{
    const struct {
        const char *name;
        std::string line;
        Words words;
    } cases[] = {
        {"store arrow and numbers", "3.5\x16x", {{"3.5", K::Number}, {"\x16", K::StoreArrow}, {"x", K::UserName}}},
        {"built-ins in any case",
         "disp getkey()",
         {{"disp", K::Instruction}, {"getkey", K::Function}, {"(", K::Bracket}, {")", K::Bracket}}},
        {"system variable and constants",
         "xmin+\x8C*true",
         {{"xmin", K::SystemVariable},
          {"+", K::Operator},
          {"\x8C", K::SystemVariable},
          {"*", K::Operator},
          {"true", K::SystemVariable}}},
        {"a longer name is not the built-in inside it", "xminy", {{"xminy", K::UserName}}},
        {"string with a comment mark and a colon",
         "Disp \"a\xA9:b\",c",
         {{"Disp", K::Instruction}, {"\"a\xA9:b\"", K::String}, {",", K::Comma}, {"c", K::UserName}}},
        {"string ends with the line", "Disp \"open", {{"Disp", K::Instruction}, {"\"open", K::String}}},
        {"comment to the end", "x:\xA9 If \"", {{"x", K::UserName}, {":", K::Colon}, {"\xA9 If \"", K::Comment}}},
        {"labels",
         "Lbl top:Goto top",
         {{"Lbl", K::Instruction},
          {"top", K::LabelName},
          {":", K::Colon},
          {"Goto", K::Instruction},
          {"top", K::LabelName}}},
        {"exponent and negative exponent",
         "1.5\x95\xAD"
         "3 2\x95"
         "4",
         {{"1.5\x95\xAD"
           "3",
           K::Number},
          {"2\x95"
           "4",
           K::Number}}},
        {"binary and hexadecimal",
         "0b101+0hFF+0bz",
         {{"0b101", K::Number},
          {"+", K::Operator},
          {"0hFF", K::Number},
          {"+", K::Operator},
          {"0", K::Number},
          {"bz", K::UserName}}},
        {"comparison codes",
         "a\x9D"
         "b\x9C"
         "c\x9E"
         "d",
         {{"a", K::UserName},
          {"\x9D", K::Operator},
          {"b", K::UserName},
          {"\x9C", K::Operator},
          {"c", K::UserName},
          {"\x9E", K::Operator},
          {"d", K::UserName}}},
        {"Greek names and folder",
         "\x88"
         "1+main\\x_2",
         {{"\x88"
           "1",
           K::UserName},
          {"+", K::Operator},
          {"main\\x_2", K::UserName}}},
        {"built-ins joined by signs",
         "cos\xB4(mat\x12list(\x8Ex\xB2))",
         {{"cos\xB4", K::Function},
          {"(", K::Bracket},
          {"mat\x12list", K::Function},
          {"(", K::Bracket},
          {"\x8Ex\xB2", K::SystemVariable},
          {")", K::Bracket},
          {")", K::Bracket}}},
        {"postfix conversion and square root",
         "\xA8(x)\x12"
         "Dec",
         {{"\xA8", K::Function},
          {"(", K::Bracket},
          {"x", K::UserName},
          {")", K::Bracket},
          {"\x12"
           "Dec",
           K::Operator}}},
        {"operator words",
         "a and not b",
         {{"a", K::UserName}, {"and", K::Operator}, {"not", K::Operator}, {"b", K::UserName}}},
        {"brackets, commas, unknown codes",
         "{1,[2]}?",
         {{"{", K::Bracket},
          {"1", K::Number},
          {",", K::Comma},
          {"[", K::Bracket},
          {"2", K::Number},
          {"]", K::Bracket},
          {"}", K::Bracket},
          {"?", K::Unknown}}},
        {"block words",
         "If x Then:EndIf",
         {{"If", K::Instruction},
          {"x", K::UserName},
          {"Then", K::Instruction},
          {":", K::Colon},
          {"EndIf", K::Instruction}}},
        {"a Toolbar item's label",
         "Item \"New\",nwf",
         {{"Item", K::Instruction}, {"\"New\"", K::String}, {",", K::Comma}, {"nwf", K::LabelName}}},
        {"a Toolbar title's label",
         "Title \"Quit\", quit",
         {{"Title", K::Instruction}, {"\"Quit\"", K::String}, {",", K::Comma}, {"quit", K::LabelName}}},
        {"no label after a title's text without a comma",
         "Title \"A\" b",
         {{"Title", K::Instruction}, {"\"A\"", K::String}, {"b", K::UserName}}},
        {"no label after another instruction's text",
         "Text \"A\",b",
         {{"Text", K::Instruction}, {"\"A\"", K::String}, {",", K::Comma}, {"b", K::UserName}}},
    };
    // The case name is streamed into each failure, so a broken row of the table is named in the
    // output.
    for (const auto &c : cases)
        EXPECT_EQ(wordsOf(c.line), c.words) << c.name;
}

// Positions count every code of the program. Here "\r\n" takes positions 7 and 8, so x is at 9;
// the comment runs from 10 to 12; the empty line is 15 and 16, so y is at 17. The open string
// stops before the break with length 2.
TEST(Lexer, ProgramPositionsCountLineBreaksAsTwo)
{
    const std::vector<Token> tokens = lexProgram("Disp \"a\r\nx\xA9 c\r\n\r\ny");
    const std::vector<Token> expected = {builtIn(0, 4, K::Instruction, "Disp"),
                                         {5, 2, K::String},
                                         {9, 1, K::UserName},
                                         {10, 3, K::Comment},
                                         {17, 1, K::UserName}};
    EXPECT_EQ(tokens, expected);
}

// A program is lexed line by line without looking for each line's end first; every line must give
// the tokens it gives alone, a string or comment stopping before "\r\n" but not before a lone "\r".
TEST(Lexer, ProgramLinesGiveTheTokensOfTheirLines)
{
    // These cover a lone "\r" inside a line and a string, a lone "\n", a program of empty lines
    // only, and a comment mark as the very last code.
    const std::string programs[] = {
        "Disp \"open\r\nx\xA9 note\r\n\r\ny",
        "a\rb\r\n\"s\rt\"\n\xA9 c\r",
        "Lbl\r\ntop:Goto\r\nend",
        "\r\n\r\n",
        "mid(\"a\",1)\x16s:\xA9",
    };
    for (const std::string &program : programs) {
        std::vector<Token> expected;
        // Each line is lexed alone with lineFrom: end is where the line's codes stop and next is
        // past its break, so the break itself is never lexed.
        for (std::size_t start = 0; start < program.size();) {
            const LineSpan line = lineFrom(program, start);
            for (Token token : lexLine(std::string_view(program).substr(start, line.end - start))) {
                // lexLine counts from the start of its own line, so each position is shifted by
                // where that line starts in the program.
                token.position += static_cast<int>(start);
                expected.push_back(token);
            }
            // For "\r\n\r\n" this visits 0 and 2 and stops at 4; an empty last line after the
            // final break gives no tokens.
            start = line.next;
        }
        EXPECT_EQ(lexProgram(program), expected) << program;
    }
}

// Only "\r\n" breaks a line. A line feed alone (code 10) is a calculator character: a string or
// comment holds it, and elsewhere it is a token of its own.
TEST(Lexer, ALineFeedAloneIsACharacter)
{
    const struct {
        const char *name;
        std::string program;
        std::vector<Token> tokens;
    } cases[] = {
        {"in a string",
         "Disp \"a\nb\"\r\nx",
         {builtIn(0, 4, K::Instruction, "Disp"), {5, 5, K::String}, {12, 1, K::UserName}}},
        {"in a string left open", "\"a\nb\r\nx", {{0, 4, K::String}, {6, 1, K::UserName}}},
        {"in a comment", "\xA9 a\nEndIf\r\nx", {{0, 9, K::Comment}, {11, 1, K::UserName}}},
        {"between words", "a\nb", {{0, 1, K::UserName}, {1, 1, K::Unknown}, {2, 1, K::UserName}}},
        {"after a carriage return of no line break", "\xA9\r\r\nx", {{0, 2, K::Comment}, {4, 1, K::UserName}}},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(lexProgram(c.program), c.tokens) << c.name;
        // The same program is also lexed in two parts, its first line with lexLine and the rest
        // with appendLineTokens, which is given first.next so that its positions count from the
        // start of the program.
        const LineSpan first = lineFrom(c.program, 0);
        std::vector<Token> lineTokens = lexLine(std::string_view(c.program).substr(0, first.end));
        // When the program has no "\r\n", next reaches its size and there is nothing left to
        // append.
        if (first.next < c.program.size())
            appendLineTokens(std::string_view(c.program).substr(first.next), static_cast<int>(first.next), lineTokens);
        EXPECT_EQ(lineTokens, c.tokens) << c.name;
    }
}

TEST(Lexer, LinesEndOnlyAtACarriageReturnAndLineFeed)
{
    // a is 0, "\n" is 1, b is 2, "\r\n" is 3 and 4, c is 5, a lone "\r" is 6, d is 7, and "\r\n"
    // is 8 and 9; the size is 10.
    const std::string program = "a\nb\r\nc\rd\r\n";
    EXPECT_EQ(lineFrom(program, 0).end, 3u);
    EXPECT_EQ(lineFrom(program, 0).next, 5u);
    EXPECT_EQ(lineFrom(program, 5).end, 8u);
    // At the end of the text there is no break, so next stays at 10.
    EXPECT_EQ(lineFrom(program, 10).next, 10u);
    EXPECT_EQ(lineStartOf(program, 2), 0u);
    EXPECT_EQ(lineStartOf(program, 5), 5u);
    // Position 4 is the "\n" of the first break and still belongs to the line that starts at 0.
    EXPECT_EQ(lineStartOf(program, 4), 0u);
    // After a final break, the end of the text starts an empty last line.
    EXPECT_EQ(lineStartOf(program, 10), 10u);
}

TEST(Lexer, FirstTokenFromAPlace)
{
    // "Local" takes 0 to 4, with spaces at 5 and 6, x at 7, a comma at 8 and y at 9.
    const std::string line = "Local  x,y";
    const struct {
        std::size_t from;
        Token token;
    } cases[] = {
        {0, builtIn(0, 5, K::Instruction, "Local")},
        {5, {7, 1, K::UserName}},
        {8, {8, 1, K::Comma}},
        {10, {10, 0, K::Unknown}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(firstToken(line, c.from), c.token) << c.from;
}

} // namespace
} // namespace qarmel
