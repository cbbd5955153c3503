// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/LinePieces.h"

#include "core/language/Lexer.h"
#include "core/language/StringsAndComments.h"

#include <algorithm>

namespace qarmel {
namespace {

// A sign that follows what stands before it (a comma, an operator, a closing bracket) stays with
// it: wrapping breaks a row after such a sign, so a piece starting with one shows it on a row alone.
bool startsAPiece(const Token &token, std::string_view line)
{
    switch (token.kind) {
    case TokenKind::Comma:
    case TokenKind::Colon:
    case TokenKind::Operator:
    case TokenKind::StoreArrow:
        return false;
    case TokenKind::Bracket:
        return std::string_view("([{").find(line[static_cast<std::size_t>(token.position)]) != std::string_view::npos;
    default:
        return true;
    }
}

} // namespace

std::vector<std::size_t> pieceStarts(std::string_view line)
{
    std::vector<std::size_t> starts;
    if (line.size() <= kLongLine)
        return starts;
    const std::vector<Token> tokens = lexLine(line);
    auto token = tokens.begin();
    std::size_t start = 0;
    while (line.size() - start > kPieceLength) {
        const std::size_t limit = start + kPieceLength;
        const std::size_t earliest = start + kPieceLength / 2;
        // The last token within the room that may start a piece, if it starts late enough to leave
        // a piece worth its row.
        token = std::partition_point(token, tokens.end(),
                                     [&](const Token &t) { return static_cast<std::size_t>(t.position) <= limit; });
        std::size_t cut = limit;
        for (auto candidate = token; candidate != tokens.begin();) {
            --candidate;
            if (static_cast<std::size_t>(candidate->position) <= earliest)
                break;
            if (startsAPiece(*candidate, line)) {
                cut = static_cast<std::size_t>(candidate->position);
                break;
            }
        }
        starts.push_back(cut);
        start = cut;
    }
    return starts;
}

TextPieces textPieces(std::string_view text)
{
    TextPieces pieces;
    for (std::size_t start = 0;; ++pieces.lineCount) {
        const LineSpan span = lineFrom(text, start);
        for (const std::size_t cut : pieceStarts(text.substr(start, span.end - start)))
            pieces.cuts.push_back({start + cut, pieces.lineCount - 1});
        if (span.next == span.end)
            return pieces;
        start = span.next;
    }
}

PieceTokens lexPiece(std::string_view piece, PieceStart start)
{
    const auto length = static_cast<int>(piece.size());
    if (start == PieceStart::Comment)
        return {{{0, length, TokenKind::Comment}}, PieceStart::Comment};
    PieceTokens lexed{{}, PieceStart::Code};
    std::size_t codeStart = 0;
    if (start == PieceStart::String) {
        // The string goes on to its closing quote, or through the whole piece.
        const std::size_t quote = piece.find(static_cast<char>(kQuote));
        codeStart = quote == std::string_view::npos ? piece.size() : quote + 1;
        lexed.tokens.push_back({0, static_cast<int>(codeStart), TokenKind::String});
        if (quote == std::string_view::npos) {
            lexed.next = PieceStart::String;
            return lexed;
        }
    }
    const std::size_t firstOpened = lexed.tokens.size();
    appendLineTokens(piece.substr(codeStart), static_cast<int>(codeStart), lexed.tokens);
    if (lexed.tokens.size() == firstOpened)
        return lexed;
    const Token &last = lexed.tokens.back();
    if (last.kind == TokenKind::Comment)
        lexed.next = PieceStart::Comment;
    // A string opened in this piece that reaches its end without a closing quote.
    else if (last.kind == TokenKind::String && last.end() == length
             && (last.length == 1 || static_cast<Code>(piece.back()) != kQuote))
        lexed.next = PieceStart::String;
    return lexed;
}

} // namespace qarmel
