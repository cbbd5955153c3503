// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/TextDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel::lsp {
namespace {

// A line with a look-alike of one UTF-16 unit and three UTF-8 bytes (θ is two), a character
// outside the Basic Multilingual Plane (two UTF-16 units, four bytes, no calculator code), and
// the ASCII spelling "->" of the store arrow.
const std::string kText = "()\nPrgm\n\xCE\xB8->a:\xF0\x9F\x98\x80 b\xE2\x89\xA5"
                          "1\nEndPrgm";

// One place in the program's codes and the LSP positions that match it, whose characters count
// UTF-16 units or UTF-8 bytes.
struct Mapping {
    int programPosition;
    Position utf16;
    Position utf8;
};

// Program: "()\r\nPrgm\r\n" is 10 codes, then θ→a: b≥1 (θ at 10, → at 11, a at 12, : at 13,
// space at 14, b at 15, ≥ at 16, 1 at 17).
const Mapping kMappings[] = {
    {0, {0, 0}, {0, 0}},   {4, {1, 0}, {1, 0}},   {10, {2, 0}, {2, 0}},  {11, {2, 1}, {2, 2}},   {12, {2, 3}, {2, 4}},
    {14, {2, 7}, {2, 10}}, {15, {2, 8}, {2, 11}}, {16, {2, 9}, {2, 12}}, {17, {2, 10}, {2, 15}}, {20, {3, 0}, {3, 0}},
};

// For example the store arrow is code 11: in UTF-16 it starts at column 1, after θ's one unit, and
// in UTF-8 at column 2, after θ's two bytes. The space at code 14 is column 7 in UTF-16 and 10 in
// UTF-8, because the character before it without a code takes two units or four bytes but no code.
TEST(TextDocument, MapsProgramPositionsBothWaysInEitherEncoding)
{
    const TextDocument utf16(kText, PositionEncoding::Utf16);
    const TextDocument utf8(kText, PositionEncoding::Utf8);
    // The program holds codes rather than text: newlines become "\r\n" and the character without a
    // code leaves nothing behind, so "a: b" keeps just the one space.
    ASSERT_EQ(utf16.program(), "()\r\nPrgm\r\n\x88\x16"
                               "a: b\x9E"
                               "1\r\nEndPrgm");
    // Each mapping is checked in both directions, so positionOf and programPositionOf must undo
    // each other on these points.
    for (const Mapping &mapping : kMappings) {
        SCOPED_TRACE(mapping.programPosition);
        EXPECT_EQ(utf16.positionOf(mapping.programPosition), mapping.utf16);
        EXPECT_EQ(utf8.positionOf(mapping.programPosition), mapping.utf8);
        EXPECT_EQ(utf16.programPositionOf(mapping.utf16), mapping.programPosition);
        EXPECT_EQ(utf8.programPositionOf(mapping.utf8), mapping.programPosition);
    }
}

// Many positions placed in one pass land where each placed alone does, in the order given.
TEST(TextDocument, PlacesManyPositionsAsEachAlone)
{
    for (const PositionEncoding encoding : {PositionEncoding::Utf16, PositionEncoding::Utf8}) {
        const TextDocument document(kText, encoding);
        std::vector<int> programPositions;
        // Positions run from one past the end down to -1, each followed by its half, so the list
        // is unsorted, holds values outside the program and repeats some (p / 2 is 0 for -1, 0 and
        // 1).
        for (int p = static_cast<int>(document.program().size()) + 1; p >= -1; --p)
            programPositions.insert(programPositions.end(), {p, p / 2});
        std::vector<Position> alone;
        for (const int p : programPositions)
            alone.push_back(document.positionOf(p));
        EXPECT_EQ(document.positionsOf(programPositions), alone);
    }
}

TEST(TextDocument, ClampsPositionsOutsideTheText)
{
    const TextDocument document(kText, PositionEncoding::Utf16);
    EXPECT_EQ(document.programPositionOf({0, 99}), 2);
    EXPECT_EQ(document.programPositionOf({99, 0}), static_cast<int>(document.program().size()));
    EXPECT_EQ(document.programPositionOf({-1, -1}), 0);
    EXPECT_EQ(document.end(), (Position{3, 7}));
}

TEST(TextDocument, ListsCharactersWithoutACodeInTheClientsUnits)
{
    struct Case {
        PositionEncoding encoding;
        Position start;
        Position end;
    };
    for (const Case &c :
         {Case{PositionEncoding::Utf16, {2, 5}, {2, 7}}, Case{PositionEncoding::Utf8, {2, 6}, {2, 10}}}) {
        const std::vector<LeftOutCharacter> leftOut = TextDocument(kText, c.encoding).leftOutCharacters();
        ASSERT_EQ(leftOut.size(), 1u);
        EXPECT_EQ(leftOut[0].start, c.start);
        EXPECT_EQ(leftOut[0].end, c.end);
        EXPECT_EQ(leftOut[0].character, "\xF0\x9F\x98\x80");
    }
}

TEST(TextDocument, AppliesEditsInTheClientsUnits)
{
    struct Case {
        PositionEncoding encoding;
        Position start;
        Position end;
        std::string_view text;
        std::string_view result;
    };
    const Case cases[] = {
        {PositionEncoding::Utf16,
         {2, 10},
         {2, 11},
         "2",
         "()\nPrgm\n\xCE\xB8->a:\xF0\x9F\x98\x80 b\xE2\x89\xA5"
         "2\nEndPrgm"},
        {PositionEncoding::Utf8,
         {2, 15},
         {2, 16},
         "2",
         "()\nPrgm\n\xCE\xB8->a:\xF0\x9F\x98\x80 b\xE2\x89\xA5"
         "2\nEndPrgm"},
        {PositionEncoding::Utf16,
         {2, 5},
         {2, 7},
         "",
         "()\nPrgm\n\xCE\xB8->a: b\xE2\x89\xA5"
         "1\nEndPrgm"},
        {PositionEncoding::Utf16, {1, 4}, {3, 0}, "\n", "()\nPrgm\nEndPrgm"},
        {PositionEncoding::Utf16,
         {3, 6},
         {9, 9},
         "\n",
         "()\nPrgm\n\xCE\xB8->a:\xF0\x9F\x98\x80 b\xE2\x89\xA5"
         "1\nEndPrg\n"},
    };
    for (const Case &c : cases) {
        TextDocument document(kText, c.encoding);
        document.replace(c.start, c.end, c.text);
        EXPECT_EQ(document.text(), c.result);
        // The program after an edit must equal the one a fresh document builds from the edited
        // text, so replace keeps the codes in step with the text.
        EXPECT_EQ(document.program(), TextDocument(std::string(c.result), c.encoding).program());
    }
}

TEST(TextDocument, KeepsLinesWhereThePlainTextReaderWouldBreakThem)
{
    const TextDocument document("a\xE2\x80\xA8"
                                "b\r\nc\rd",
                                PositionEncoding::Utf16);
    EXPECT_EQ(document.program(), "ab\r\nc\r\nd");
    EXPECT_EQ(document.positionOf(1), (Position{0, 2}));
    EXPECT_EQ(document.positionOf(7), (Position{2, 0}));
    // The three-byte character is the one left out.
    ASSERT_EQ(document.leftOutCharacters().size(), 1u);
}

} // namespace
} // namespace qarmel::lsp
