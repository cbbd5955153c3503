// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/Declaration.h"

#include "core/language/AssignedVariables.h"
#include "core/text/FoldedCase.h"

namespace qarmel {
namespace {

constexpr std::string_view kLineBreak = "\r\n";

// Gathers the line's non-space codes folded; a fifth code ends the check at once. So " Prgm "
// matches, while "Prgm x" does not.
bool readsProgramKeyword(std::string_view line)
{
    std::string letters;
    for (const char c : line) {
        if (c == ' ')
            continue;
        if (letters.size() == 4)
            return false;
        letters += foldedCase(c);
    }
    return letters == "prgm" || letters == "func";
}

// For Local with names a and b this gives "Local a, b" followed by "\r\n".
std::string declarationLine(DeclarationKind kind, const std::vector<std::string> &names)
{
    std::string line(kind == DeclarationKind::Local ? kLocalKeyword : kDelvarKeyword);
    for (std::size_t i = 0; i < names.size(); ++i)
        line.append(i == 0 ? "" : ", ").append(names[i]);
    return line.append(kLineBreak);
}

} // namespace

std::optional<int> declarationPosition(std::string_view program)
{
    std::size_t lineStart = 0;
    for (;;) {
        // Only lines ended by "\r\n" are read, so a Prgm line with no line break after it yields
        // no position.
        const std::size_t lineEnd = program.find(kLineBreak, lineStart);
        if (lineEnd == std::string_view::npos)
            return std::nullopt;
        if (readsProgramKeyword(program.substr(lineStart, lineEnd - lineStart)))
            return static_cast<int>(lineEnd + kLineBreak.size());
        lineStart = lineEnd + kLineBreak.size();
    }
}

// Assignments are checked before the Prgm line, so when both are absent the no-assignment notice
// is given.
DeclarationOutcome declarationFor(DeclarationKind kind, std::string_view program)
{
    const std::vector<std::string> names = assignedVariables(program);
    if (names.empty())
        return {std::nullopt, kNoAssignmentMessage};
    const std::optional<int> position = declarationPosition(program);
    if (!position)
        return {std::nullopt, kNoProgramLineMessage};
    return {Declaration{declarationLine(kind, names), *position}, {}};
}

} // namespace qarmel
