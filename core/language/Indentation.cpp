#include "core/language/Indentation.h"

#include "core/language/Statements.h"

#include <algorithm>

namespace qarmel {
namespace {

std::string_view lineAt(std::string_view program, std::size_t start)
{
    return program.substr(start, lineFrom(program, start).end - start);
}

// The start of the line before the one starting at lineStart (which is not 0).
std::size_t previousLineStart(std::string_view program, std::size_t lineStart)
{
    return lineStart < 2 ? 0 : lineStartOf(program, lineStart - 2);
}

bool startsWithCloser(std::string_view line)
{
    const std::vector<Token> tokens = lexLine(line);
    if (tokens.empty() || tokens.front().kind != TokenKind::Instruction)
        return false;
    const BlockWord *word = blockWordOf(tokens.front());
    return word && (word->role == BlockWordRole::Closes || word->role == BlockWordRole::Middle);
}

} // namespace

LineIndent lineIndent(std::string_view line)
{
    LineIndent indent;
    forEachStatement(line, [&](std::span<const Token> statement) {
        forEachBlockWord(statement, [&](const StatementBlockWord &word) {
            switch (word.word.role) {
            case BlockWordRole::Opens:
                ++indent.opensAfter;
                break;
            case BlockWordRole::Middle:
                if (indent.opensAfter == 0) {
                    ++indent.closesBefore;
                    ++indent.opensAfter;
                }
                break;
            case BlockWordRole::Closes:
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

int leadingSpaces(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(' ');
    return static_cast<int>(first == std::string_view::npos ? line.size() : first);
}

std::optional<int> closerIndentation(std::string_view program, int lineStart)
{
    std::size_t start = static_cast<std::size_t>(lineStart);
    const std::string_view line = lineAt(program, start);
    if (!startsWithCloser(line))
        return std::nullopt;
    int needed = lineIndent(line).closesBefore;
    while (start > 0) {
        start = previousLineStart(program, start);
        const std::string_view above = lineAt(program, start);
        const LineIndent indent = lineIndent(above);
        if (indent.opensAfter >= needed)
            return leadingSpaces(above) + (indent.opensAfter - needed) * kIndentWidth;
        needed += indent.closesBefore - indent.opensAfter;
    }
    return std::nullopt;
}

std::string formatProgram(std::string_view program)
{
    std::string formatted;
    formatted.reserve(program.size() + program.size() / 4);
    int level = 0;
    for (std::size_t start = 0; start < program.size();) {
        const LineSpan span = lineFrom(program, start);
        const std::string_view line = program.substr(start, span.end - start);
        const std::string_view words = line.substr(static_cast<std::size_t>(leadingSpaces(line)));
        const LineIndent indent = lineIndent(words);
        level = std::max(0, level - indent.closesBefore);
        if (!words.empty())
            formatted.append(static_cast<std::size_t>(level * kIndentWidth), ' ').append(words);
        formatted.append(program.substr(span.end, span.next - span.end));
        level += indent.opensAfter;
        start = span.next;
    }
    return formatted;
}

} // namespace qarmel
