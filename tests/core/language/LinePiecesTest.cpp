// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/LinePieces.h"

#include "core/language/Lexer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace qarmel {
namespace {

// Whole parts are added until the length is reached, then the text is cut to it, which may split a
// part: repeated("1+", 5) is "1+1+1".
std::string repeated(std::string_view part, std::size_t length)
{
    std::string line;
    while (line.size() < length)
        line += part;
    line.resize(length);
    return line;
}

// Every piece fits its room and is worth a row; pieces start where tokens do when one starts late
// enough in the room.
void expectSoundPieces(const std::string &line)
{
    // Every cut must lie more than half a piece and at most a whole piece past the previous one,
    // and must fall on a token start unless no token starts in that room.
    const std::vector<std::size_t> starts = pieceStarts(line);
    if (line.size() <= kLongLine) {
        EXPECT_TRUE(starts.empty());
        return;
    }
    std::vector<int> tokenStarts;
    for (const Token &token : lexLine(line))
        tokenStarts.push_back(token.position);
    std::size_t start = 0;
    for (std::size_t next : starts) {
        // ASSERT stops at the first bad cut, so one fault does not fill the output with failures
        // from the cuts after it.
        ASSERT_GT(next, start + kPieceLength / 2) << line.substr(0, 40);
        ASSERT_LE(next, start + kPieceLength);
        // binary_search needs tokenStarts in ascending order, which relies on lexLine giving its
        // tokens in order of position.
        const bool atToken = std::binary_search(tokenStarts.begin(), tokenStarts.end(), static_cast<int>(next));
        const bool tokenInRoom = std::any_of(tokenStarts.begin(), tokenStarts.end(), [&](int t) {
            return static_cast<std::size_t>(t) > start + kPieceLength / 2
                   && static_cast<std::size_t>(t) <= start + kPieceLength;
        });
        EXPECT_EQ(atToken || !tokenInRoom, true) << "cut at " << next << " of " << line.substr(0, 40);
        start = next;
    }
    // The rest after the last cut must also fit in one piece.
    EXPECT_LE(line.size() - start, kPieceLength);
}

TEST(LinePieces, CutsOnlyLongLines)
{
    EXPECT_TRUE(pieceStarts("").empty());
    EXPECT_TRUE(pieceStarts(repeated("1+", kLongLine)).empty());
    // A line one code past kLongLine is cut twice.
    EXPECT_EQ(pieceStarts(repeated("1+", kLongLine + 1)).size(), 2U);
}

TEST(LinePieces, CutWhereATokenStarts)
{
    // "12+" repeated: the last number that starts in the first thousand codes starts at 999; the
    // signs after numbers stay with them.
    EXPECT_EQ(pieceStarts(repeated("12+", 3000)).front(), 999U);
    // With "1," each number starts at an even position, so 1000 is a number's start.
    EXPECT_EQ(pieceStarts(repeated("1,", 3000)).front(), 1000U);
    // Dropping the first code moves each number to an odd position. The cut is at 999 and not at
    // the comma at 1000, so a comma stays with the number before it, as the sign does above.
    EXPECT_EQ(pieceStarts(repeated("1,", 3001).substr(1)).front(), 999U);
    // Of the 997 a's, one name is made, then "(" at 997, b at 998, ")" at 999 and a space at 1000.
    // The cut falls at b, so the ")" stays with b and the "(" stays with the name.
    EXPECT_EQ(pieceStarts(std::string(997, 'a') + "(b) " + repeated("1+", 2000)).front(), 998U);
    // A string far longer than a piece is cut where the room ends.
    const std::string longString = "\"" + repeated("a", 2500) + "\"";
    // The string of 2502 codes is one token with no start inside any room, so it is cut at the
    // room ends and leaves a last piece of 502.
    EXPECT_EQ(pieceStarts(longString), (std::vector<std::size_t>{1000, 2000}));
}

TEST(LinePieces, EveryPieceFitsOnRandomLines)
{
    const std::string parts[] = {"1", "+", "abc", " ", ",", "\"hello, world\"", "{", "}", "\xA9 note", "Disp ", ":"};
    // A fixed seed gives the same 300 lines on every run, so a failure can be reproduced.
    std::mt19937 random(7);
    for (int run = 0; run < 300; ++run) {
        std::string line;
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1500, 9000)(random);
        while (line.size() < length)
            line += parts[std::uniform_int_distribution<std::size_t>(0, std::size(parts) - 1)(random)];
        expectSoundPieces(line);
    }
    // A line of 50,000 codes that lexes as a single comment, so the only token start is 0 and each
    // cut must fall at a room's end.
    expectSoundPieces(repeated("\xA9", 50'000));
}

// A text's cuts count from its start and name their line; only "\r\n" breaks a line.
TEST(LinePieces, TextPiecesNameTheirLines)
{
    const std::string longLine = repeated("1+", 2001);
    // "b\nc" is one line, because a lone "\n" does not break it, so the text has four lines
    // numbered 0 to 3.
    const TextPieces pieces = textPieces("a\r\n" + longLine + "\r\nb\nc\r\n" + longLine);
    const std::size_t second = 3 + longLine.size() + 2 + 5;
    EXPECT_EQ(pieces.lineCount, 4);
    EXPECT_EQ(pieces.cuts,
              (std::vector<PieceCut>{{3 + 1000, 1}, {3 + 2000, 1}, {second + 1000, 3}, {second + 2000, 3}}));
    EXPECT_TRUE(textPieces("").cuts.empty());
    // An empty text still counts one line, and "x\r\n" counts the empty line after its break.
    EXPECT_EQ(textPieces("").lineCount, 1);
    EXPECT_EQ(textPieces("x\r\n").lineCount, 2);
}

// The token kind of each code of a line, or Unknown between tokens.
std::vector<TokenKind> kindsOf(const std::vector<Token> &tokens, std::size_t length, std::size_t offset = 0)
{
    // Codes that no token covers stay Unknown, which also makes them equal to codes of Unknown
    // tokens in the comparison.
    std::vector<TokenKind> kinds(length, TokenKind::Unknown);
    for (const Token &token : tokens)
        std::fill_n(kinds.begin() + static_cast<std::ptrdiff_t>(offset) + token.position, token.length, token.kind);
    return kinds;
}

// Read piece by piece, from what each starts inside, a line gives its codes the kinds the whole
// line's tokens give them, where strings and comments far longer than a piece are cut.
TEST(LinePieces, PiecesReadAloneReadAsTheWholeLine)
{
    // These parts include strings and a comment far longer than a piece, a string of 3000 codes
    // left open that swallows the rest of the line, empty strings, and lone quotes that open or
    // close a string.
    const std::string parts[] = {"1+",
                                 "abc",
                                 " ",
                                 ",",
                                 "\"" + repeated("ab,", 1500) + "\"",
                                 "\"short\"",
                                 "{",
                                 "}",
                                 "\xA9" + repeated("note ", 700),
                                 "\"" + repeated("x", 2999),
                                 ":",
                                 "\"\"",
                                 "\""};
    std::mt19937 random(5);
    for (int run = 0; run < 400; ++run) {
        std::string line;
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1500, 12000)(random);
        while (line.size() < length)
            line += parts[std::uniform_int_distribution<std::size_t>(0, std::size(parts) - 1)(random)];
        const std::vector<TokenKind> whole = kindsOf(lexLine(line), line.size());
        std::vector<TokenKind> pieced(line.size(), TokenKind::Unknown);
        std::vector<std::size_t> starts = pieceStarts(line);
        // With 0 in front and the line's size at the end, each pair of neighbouring entries bounds
        // one piece.
        starts.insert(starts.begin(), 0);
        starts.push_back(line.size());
        // Each piece is lexed alone, told only what the previous piece left open; the first piece
        // starts in code.
        PieceStart next = PieceStart::Code;
        for (std::size_t i = 0; i + 1 < starts.size(); ++i) {
            const std::string_view piece = std::string_view(line).substr(starts[i], starts[i + 1] - starts[i]);
            const PieceTokens lexed = lexPiece(piece, next);
            const std::vector<TokenKind> kinds = kindsOf(lexed.tokens, piece.size());
            std::copy(kinds.begin(), kinds.end(), pieced.begin() + static_cast<std::ptrdiff_t>(starts[i]));
            next = lexed.next;
        }
        // ASSERT ends the test at the first bad run, and the run number identifies the line that
        // broke.
        ASSERT_EQ(pieced, whole) << "run " << run;
    }
}

TEST(LinePieces, WhatAPieceLeavesOpen)
{
    const struct {
        const char *piece;
        PieceStart start;
        PieceStart next;
    } cases[] = {
        {"1+2", PieceStart::Code, PieceStart::Code},
        {"1+\"ab", PieceStart::Code, PieceStart::String},
        {"1+\"", PieceStart::Code, PieceStart::String},
        {"1+\"ab\"", PieceStart::Code, PieceStart::Code},
        {"ab", PieceStart::String, PieceStart::String},
        {"\"", PieceStart::String, PieceStart::Code},
        {"ab\" 1", PieceStart::String, PieceStart::Code},
        {"ab\" \"c", PieceStart::String, PieceStart::String},
        {"1 \xA9 x", PieceStart::Code, PieceStart::Comment},
        {"\"", PieceStart::Comment, PieceStart::Comment},
        {"", PieceStart::Code, PieceStart::Code},
        {"  ", PieceStart::Code, PieceStart::Code},
        {"", PieceStart::String, PieceStart::String},
    };
    // A piece leaves open a string it opens without closing. Inside a comment, a quote opens
    // nothing. An empty piece leaves whatever it started in.
    for (const auto &c : cases)
        EXPECT_EQ(lexPiece(c.piece, c.start).next, c.next) << c.piece;
}

} // namespace
} // namespace qarmel
