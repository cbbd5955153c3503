// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/LinePieces.h"

#include "core/language/Lexer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace qarmel {
namespace {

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
        ASSERT_GT(next, start + kPieceLength / 2) << line.substr(0, 40);
        ASSERT_LE(next, start + kPieceLength);
        const bool atToken = std::binary_search(tokenStarts.begin(), tokenStarts.end(), static_cast<int>(next));
        const bool tokenInRoom = std::any_of(tokenStarts.begin(), tokenStarts.end(), [&](int t) {
            return static_cast<std::size_t>(t) > start + kPieceLength / 2
                   && static_cast<std::size_t>(t) <= start + kPieceLength;
        });
        EXPECT_EQ(atToken || !tokenInRoom, true) << "cut at " << next << " of " << line.substr(0, 40);
        start = next;
    }
    EXPECT_LE(line.size() - start, kPieceLength);
}

TEST(LinePieces, CutsOnlyLongLines)
{
    EXPECT_TRUE(pieceStarts("").empty());
    EXPECT_TRUE(pieceStarts(repeated("1+", kLongLine)).empty());
    EXPECT_EQ(pieceStarts(repeated("1+", kLongLine + 1)).size(), 2U);
}

TEST(LinePieces, CutWhereATokenStarts)
{
    // "12+" repeated: the last number that starts in the first thousand codes starts at 999; the
    // signs after numbers stay with them.
    EXPECT_EQ(pieceStarts(repeated("12+", 3000)).front(), 999U);
    EXPECT_EQ(pieceStarts(repeated("1,", 3000)).front(), 1000U);
    EXPECT_EQ(pieceStarts(repeated("1,", 3001).substr(1)).front(), 999U);
    EXPECT_EQ(pieceStarts(std::string(997, 'a') + "(b) " + repeated("1+", 2000)).front(), 998U);
    // A string far longer than a piece is cut where the room ends.
    const std::string longString = "\"" + repeated("a", 2500) + "\"";
    EXPECT_EQ(pieceStarts(longString), (std::vector<std::size_t>{1000, 2000}));
}

TEST(LinePieces, EveryPieceFitsOnRandomLines)
{
    const std::string parts[] = {"1", "+", "abc", " ", ",", "\"hello, world\"", "{", "}", "\xA9 note", "Disp ", ":"};
    std::mt19937 random(7);
    for (int run = 0; run < 300; ++run) {
        std::string line;
        const std::size_t length = std::uniform_int_distribution<std::size_t>(1500, 9000)(random);
        while (line.size() < length)
            line += parts[std::uniform_int_distribution<std::size_t>(0, std::size(parts) - 1)(random)];
        expectSoundPieces(line);
    }
    expectSoundPieces(repeated("\xA9", 50'000));
}

} // namespace
} // namespace qarmel
