// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Token.h"

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

// Where a line too long to lay out on every key is cut for the screen. A text area lays a line
// out whole each time it changes, so a line of a megabyte costs a second a key; shown as pieces of
// at most kPieceLength codes, a key costs one piece. The cuts change only what the screen shows.
namespace qarmel {

// Lines up to this many codes are shown whole.
inline constexpr std::size_t kLongLine = 2000;
inline constexpr std::size_t kPieceLength = 1000;

// The places, from the line's start, where the pieces after the first start; none for a line of
// at most kLongLine codes. Each piece starts where a word, number, string or opening bracket does
// when one starts in the second half of its room, so that colouring a piece alone colours it as
// the whole line would, and no row starts with a lone sign.
std::vector<std::size_t> pieceStarts(std::string_view line);

// The pieces of a whole text ("\r\n" line breaks): where each piece after a line's first starts,
// counted from the text's start, with the line (from 0) it belongs to; and how many lines there are.
struct PieceCut {
    std::size_t position;
    int line;
    friend bool operator==(const PieceCut &, const PieceCut &) = default;
};
struct TextPieces {
    std::vector<PieceCut> cuts;
    int lineCount = 1;
};
TextPieces textPieces(std::string_view text);

// What a piece starts inside, as the pieces before it leave it: a string or comment longer than a
// piece goes on in the next one.
enum class PieceStart : std::uint8_t { Code, String, Comment };

struct PieceTokens {
    std::vector<Token> tokens; // positions from the piece's start
    PieceStart next; // what the piece after this one starts inside
};

// The tokens of a piece read alone, from what it starts inside: the same as the whole line's
// tokens there, wherever a string or comment is cut.
PieceTokens lexPiece(std::string_view piece, PieceStart start);

} // namespace qarmel
