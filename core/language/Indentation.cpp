// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Indentation.h"

#include "core/language/Statements.h"

#include <algorithm>

namespace qarmel {
namespace {

std::string_view lineAt(std::string_view program, std::size_t start)
{
    // The span's end stops before the line break, so the view holds the line's words alone.
    return program.substr(start, lineFrom(program, start).end - start);
}

// The start of the line before the one starting at lineStart (which is not 0).
std::size_t previousLineStart(std::string_view program, std::size_t lineStart)
{
    // lineStart - 2 is the '\r' of the "\r\n" ending the line above, so the line holding it starts
    // where that line does, even when that line is empty.
    return lineStart < 2 ? 0 : lineStartOf(program, lineStart - 2);
}

// The block word the line starts with, or null.
const BlockWord *firstBlockWord(std::string_view line)
{
    const std::vector<Token> tokens = lexLine(line);
    // Only the line's first token counts; blockWordOf gives null for a token that is no block
    // word.
    return tokens.empty() ? nullptr : blockWordOf(tokens.front());
}

bool isCloserOrMiddle(const BlockWord *word)
{
    return word && (word->role == BlockWordRole::Closes || word->role == BlockWordRole::Middle);
}

// How a line moves the count of open program and function bodies: +1 for Prgm or Func, -1 for
// EndPrgm or EndFunc.
int bodyBalance(std::string_view line)
{
    int balance = 0;
    // Every block word of every statement on the line counts, so "Func:EndFunc" gives 0.
    forEachStatement(line, [&](std::span<const Token> statement) {
        forEachBlockWord(statement, [&](const StatementBlockWord &word) {
            if (isBody(word.word.kind))
                balance += word.word.role == BlockWordRole::Opens ? 1 : -1;
        });
    });
    return balance;
}

// The indentation of the line that opened the body a line starting with EndPrgm or EndFunc closes.
std::optional<int> bodyOpenerIndentation(std::string_view program, std::size_t start)
{
    // Bodies still to be closed while walking upward, 1 for this line's own closer: a line above
    // holding EndFunc raises it to 2, and then two openers are needed before the count reaches 0.
    int needed = 1;
    while (start > 0) {
        start = previousLineStart(program, start);
        const std::string_view above = lineAt(program, start);
        needed -= bodyBalance(above);
        if (needed <= 0)
            return leadingSpaces(above);
    }
    // The first line was passed with the body still unopened.
    return std::nullopt;
}

} // namespace

LineIndent lineIndent(std::string_view line)
{
    LineIndent indent;
    forEachStatement(line, [&](std::span<const Token> statement) {
        forEachBlockWord(statement, [&](const StatementBlockWord &word) {
            // A program's or function's body keeps its opener's indentation.
            if (isBody(word.word.kind))
                return;
            // Program and function bodies are skipped above, so only the inner blocks move these
            // counts; Then words move nothing.
            switch (word.word.role) {
            case BlockWordRole::Opens:
                ++indent.opensAfter;
                break;
            case BlockWordRole::Middle:
                // A middle word after an opener on the same line ("If x Then:Else") leaves the
                // counts as they are; alone ("Else") it moves its own line back and the lines
                // after it in.
                if (indent.opensAfter == 0) {
                    ++indent.closesBefore;
                    ++indent.opensAfter;
                }
                break;
            case BlockWordRole::Closes:
                // A closer first cancels an opener on the same line ("If x Then:EndIf" gives 0 and
                // 0); only then does it move its line back ("EndFor:EndIf" gives 2).
                if (indent.opensAfter > 0)
                    --indent.opensAfter;
                else
                    ++indent.closesBefore;
                break;
            case BlockWordRole::Then:
                break;
            }
        });
    });
    return indent;
}

std::optional<int> closerIndentation(std::string_view program, int lineStart)
{
    std::size_t start = static_cast<std::size_t>(lineStart);
    const std::string_view line = lineAt(program, start);
    const BlockWord *first = firstBlockWord(line);
    if (!isCloserOrMiddle(first))
        return std::nullopt;
    // lineIndent skips body words, so bodies need their own walk, which counts Prgm, Func and
    // their ends.
    if (isBody(first->kind))
        return bodyOpenerIndentation(program, start);
    // Levels still to find upward: for "EndIf" 1, and a plain line above leaves it at 1.
    int needed = lineIndent(line).closesBefore;
    while (start > 0) {
        start = previousLineStart(program, start);
        const std::string_view above = lineAt(program, start);
        const LineIndent indent = lineIndent(above);
        // The opener is on this line: if "For k,1,3:If b Then" opens 2 and 1 is needed, the If
        // sits one level inside the For, so its indentation is leadingSpaces + kIndentWidth.
        if (indent.opensAfter >= needed)
            return leadingSpaces(above) + (indent.opensAfter - needed) * kIndentWidth;
        // A line that closes blocks adds to the levels to find, and one that opens them takes from
        // it.
        needed += indent.closesBefore - indent.opensAfter;
    }
    return std::nullopt;
}

std::string formatProgram(std::string_view program)
{
    std::string formatted;
    // A quarter more room for the spaces that are added.
    formatted.reserve(program.size() + program.size() / 4);
    int level = 0;
    for (std::size_t start = 0; start < program.size();) {
        const LineSpan span = lineFrom(program, start);
        const std::string_view line = program.substr(start, span.end - start);
        const std::string_view words = line.substr(static_cast<std::size_t>(leadingSpaces(line)));
        const LineIndent indent = lineIndent(words);
        // Clamped at 0, so a closer with no opener leaves its line flush left instead of at a
        // negative level.
        level = std::max(0, level - indent.closesBefore);
        // A blank line gets no spaces, only its line break.
        if (!words.empty())
            formatted.append(static_cast<std::size_t>(level * kIndentWidth), ' ').append(words);
        // The line break is copied as it stands; the last line may have none.
        formatted.append(program.substr(span.end, span.next - span.end));
        // Applied after the line is written, so an opener's own line stays at the outer level.
        level += indent.opensAfter;
        start = span.next;
    }
    return formatted;
}

} // namespace qarmel
