// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Blocks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel {
namespace {

using Spans = std::vector<WordSpan>;

TEST(Blocks, PairsEveryKindOfBlock)
{
    // "Prgm\r\n" is 6 characters, so "If" starts at 6, and "EndPrgm" starts at 100 with length 7.
    // The one-line "If c:Disp 2" has no Then, so it opens no block.
    const std::string program = "Prgm\r\nIf a Then\r\nDisp 1\r\nElseIf b Then\r\nElse\r\nEndIf\r\n"
                                "If c:Disp 2\r\nTry:For i,1,2:EndFor:Else:EndTry\r\nEndPrgm";
    const BlockStructure structure = parseBlocks(program);
    // Blocks come in the order they open: Prgm, If, Try, For.
    ASSERT_EQ(structure.blocks.size(), 4u);
    const Block &prgm = structure.blocks[0];
    EXPECT_EQ(prgm.kind, BlockKind::Program);
    EXPECT_EQ(prgm.words, (Spans{{0, 4}, {100, 7}}));
    EXPECT_TRUE(prgm.closed);
    const Block &ifBlock = structure.blocks[1];
    EXPECT_EQ(ifBlock.kind, BlockKind::If);
    // An If block lists If, ElseIf, Else and EndIf but not Then. It lies at depth 1 inside Prgm,
    // and For inside Try is at depth 2.
    EXPECT_EQ(ifBlock.words, (Spans{{6, 2}, {25, 6}, {40, 4}, {46, 5}}));
    EXPECT_EQ(ifBlock.depth, 1);
    EXPECT_EQ(structure.blocks[2].kind, BlockKind::Try);
    EXPECT_EQ(structure.blocks[2].words, (Spans{{66, 3}, {87, 4}, {92, 6}}));
    EXPECT_EQ(structure.blocks[3].kind, BlockKind::For);
    EXPECT_EQ(structure.blocks[3].depth, 2);
    EXPECT_TRUE(structure.strayClosers.empty());
}

TEST(Blocks, UnpairedWords)
{
    // EndWhile with no opener is a stray closer, and Loop opens a block that is never closed.
    const BlockStructure structure = parseBlocks("EndWhile\r\nLoop\r\n");
    ASSERT_EQ(structure.blocks.size(), 1u);
    EXPECT_FALSE(structure.blocks[0].closed);
    EXPECT_EQ(structure.strayClosers, (Spans{{0, 8}}));
}

TEST(Blocks, WordsOfTheBlockUnderTheCaret)
{
    const std::string program = "While x\r\n  If y Then\r\n  Else\r\n  EndIf\r\nEndWhile";
    const BlockStructure structure = parseBlocks(program);
    // A caret at either end of a block word gives all the words of its block; Else at 24 and EndIf
    // ending at 37 share the If block. A caret next to the condition "x" or "y" gives none.
    const struct {
        int position;
        Spans words;
    } cases[] = {
        {0, {{0, 5}, {39, 8}}},
        {5, {{0, 5}, {39, 8}}},
        {26, {{11, 2}, {24, 4}, {32, 5}}},
        {37, {{11, 2}, {24, 4}, {32, 5}}},
        {7, {}},
        {15, {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(blockWordsAt(structure, c.position), c.words) << c.position;
}

TEST(Blocks, BracketPartnersWithinTheStatement)
{
    // "x\r\n" and "Disp " take offsets 0 to 7, so "f" is at 8, "(" at 9, "[" at 10, "]" at 14, ")"
    // at 15, "{" at 17 and "}" at 19.
    const std::string program = "x\r\nDisp f([1,2]),{3}:Disp (4\r\nDisp \"(\")";
    const struct {
        int position;
        std::optional<int> partner;
    } cases[] = {
        {9, 15}, // caret before "("
        {16, 9}, // caret after ")"
        {10, 14}, // "["
        {17, 19}, // "{"
        {26, std::nullopt}, // "(" closed in no statement
        {38, std::nullopt}, // ")" after a string holding "("
        {3, std::nullopt}, // no bracket
    };
    // A caret just before or just after a bracket finds its partner, and the partner's offset is
    // returned.
    for (const auto &c : cases)
        EXPECT_EQ(bracketPartner(program, c.position), c.partner) << c.position;
}

// A line feed alone is a character of its line: the statement goes on past it.
TEST(Blocks, ALineFeedAloneBreaksNoLine)
{
    // "(" is at 5, the comment mark at 12 runs to the CRLF at 17 and so holds ")" at 16; "(" is at
    // 19 and ")" at 21, with a lone line feed between them.
    const std::string program = "Disp (\"a\nb\",\xA9 c\n)\r\n(\n)";
    EXPECT_EQ(bracketPartner(program, 5), std::nullopt); // the comment holds the ")"
    EXPECT_EQ(bracketPartner(program, 19), 21);
    EXPECT_EQ(bracketPartner(program, 22), 19);
    // The "EndIf" after a lone 10 lies inside the string, so only the last EndIf closes the block,
    // which keeps two words.
    const BlockStructure structure = parseBlocks("If x Then\r\nDisp \"\nEndIf\"\r\nEndIf");
    ASSERT_EQ(structure.blocks.size(), 1u);
    EXPECT_TRUE(structure.blocks[0].closed);
    EXPECT_EQ(structure.blocks[0].words.size(), 2u);
}

} // namespace
} // namespace qarmel
