// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Blocks.h"

#include "core/language/BlockTracker.h"

namespace qarmel {
namespace {

// Each opening bracket sits at the same index as its closer, so comparing the two find results
// tells whether a pair matches: "(" and ")" both give 0.
constexpr std::string_view kOpeningBrackets = "([{";
constexpr std::string_view kClosingBrackets = ")]}";

bool touches(const WordSpan &word, int position)
{
    // The end is inclusive: a word at 4 with length 3 covers positions 4 to 7, so a caret just
    // after it still counts.
    return position >= word.position && position <= word.position + word.length;
}

// The index of the bracket paired with tokens[at] within the statement tokens[first, last).
std::optional<std::size_t> partnerIndex(std::string_view line, const std::vector<Token> &tokens, std::size_t first,
                                        std::size_t last, std::size_t at)
{
    // Indices of the opening brackets not yet closed, innermost last.
    std::vector<std::size_t> open;
    for (std::size_t i = first; i < last; ++i) {
        if (tokens[i].kind != TokenKind::Bracket)
            continue;
        const char c = line[static_cast<std::size_t>(tokens[i].position)];
        if (kOpeningBrackets.find(c) != std::string_view::npos) {
            open.push_back(i);
            continue;
        }
        // A closer with nothing open is skipped and pairs with nothing.
        if (open.empty())
            continue;
        const std::size_t opener = open.back();
        open.pop_back();
        // A mismatched pair such as "(]" still pops its opener, but neither bracket becomes a
        // partner.
        if (kOpeningBrackets.find(line[static_cast<std::size_t>(tokens[opener].position)]) != kClosingBrackets.find(c))
            continue;
        // The search stops at the pair that holds tokens[at], whether that token is the opener or
        // the closer.
        if (opener == at)
            return i;
        if (i == at)
            return opener;
    }
    return std::nullopt;
}

} // namespace

BlockStructure parseBlocks(std::string_view program)
{
    // Each block word is given to the tracker in text order, statement by statement; finish() then
    // handles the blocks still open before the structure is moved out.
    BlockTracker tracker(program);
    forEachStatement(program, [&](std::span<const Token> statement) {
        forEachBlockWord(statement, [&](const StatementBlockWord &word) { tracker.take(word); });
    });
    tracker.finish();
    return tracker.takeStructure();
}

std::vector<WordSpan> blockWordsAt(const BlockStructure &structure, int position)
{
    // Blocks are searched in opener order, and the first block with a word touching the position
    // returns all of its words.
    for (const Block &block : structure.blocks) {
        for (const WordSpan &word : block.words) {
            if (touches(word, position))
                return block.words;
        }
    }
    return {};
}

std::optional<int> bracketPartner(std::string_view program, int position)
{
    // A position equal to the program's size is allowed, so a caret at the very end can still find
    // a bracket ending there.
    if (position < 0 || static_cast<std::size_t>(position) > program.size())
        return std::nullopt;
    const std::size_t lineStart = lineStartOf(program, static_cast<std::size_t>(position));
    const std::string_view line = program.substr(lineStart, lineFrom(program, lineStart).end - lineStart);
    const std::vector<Token> tokens = lexLine(line);
    const int inLine = position - static_cast<int>(lineStart);
    std::optional<std::size_t> at;
    // A bracket starting at the caret wins over one ending there: in "(a)" with the caret at 2,
    // the ")" is taken rather than the "a".
    for (std::size_t i = 0; i < tokens.size() && !at; ++i) {
        if (tokens[i].kind == TokenKind::Bracket && tokens[i].position == inLine)
            at = i;
    }
    for (std::size_t i = 0; i < tokens.size() && !at; ++i) {
        if (tokens[i].kind == TokenKind::Bracket && tokens[i].end() == inLine)
            at = i;
    }
    if (!at)
        return std::nullopt;
    // The statement runs from just after the previous Colon to the next Colon or the line's end,
    // exclusive.
    std::size_t first = *at;
    while (first > 0 && tokens[first - 1].kind != TokenKind::Colon)
        --first;
    std::size_t last = *at;
    while (last < tokens.size() && tokens[last].kind != TokenKind::Colon)
        ++last;
    const std::optional<std::size_t> partner = partnerIndex(line, tokens, first, last, *at);
    if (!partner)
        return std::nullopt;
    // Token positions are relative to the line, so the line's start turns the result back into a
    // program offset.
    return static_cast<int>(lineStart) + tokens[*partner].position;
}

} // namespace qarmel
