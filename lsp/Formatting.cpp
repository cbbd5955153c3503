// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/DisplayName.h"
#include "core/language/Indentation.h"
#include "core/language/Lexer.h"
#include "lsp/Json.h"
#include "lsp/LanguageFeatures.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qarmel::lsp {
namespace {

QJsonObject edit(Position start, Position end, const QString &newText)
{
    return {{QStringLiteral("range"), rangeJson(start, end)}, {QStringLiteral("newText"), newText}};
}

// The line after its leading spaces. Lines compared this way differ only in indentation.
std::string_view withoutIndentation(std::string_view line)
{
    return line.substr(static_cast<std::size_t>(leadingSpaces(line)));
}

// Walks text line by line. Setting start one past the text's size marks that the last line has
// been given.
struct Lines {
    std::string_view text;
    std::size_t start = 0;

    // The next line, without its line break; false past the last.
    bool next(std::string_view &line)
    {
        // Empty text still yields one empty line. In non-empty text, a start equal to the size
        // means the text ended with a line break, so no empty line follows it.
        if (start > text.size() || (start == text.size() && !text.empty()))
            return false;
        const LineSpan span = lineFrom(text, start);
        line = text.substr(start, span.end - start);
        // When no break follows the line (next equals end), it was the last line.
        start = span.next == span.end ? text.size() + 1 : span.next;
        return true;
    }
};

} // namespace

// The loop pairs old and formatted lines one by one and ends when either text runs out. Edits are
// in the old program's offsets, turned into client positions by positionOf.
QJsonValue formattingEdits(const TextDocument &document)
{
    const std::string &program = document.program();
    const std::string formatted = formatProgram(program);
    QJsonArray edits;
    Lines before{program};
    Lines after{formatted};
    std::string_view old;
    std::string_view now;
    int lineStart = 0;
    while (before.next(old) && after.next(now)) {
        const bool sameWords = withoutIndentation(old) == withoutIndentation(now);
        if (old != now) {
            // Only the indentation changes as a rule; the client's own spellings after it stay.
            const int oldEnd = lineStart + (sameWords ? leadingSpaces(old) : static_cast<int>(old.size()));
            const std::string_view replacement =
                sameWords ? now.substr(0, static_cast<std::size_t>(leadingSpaces(now))) : now;
            edits.append(
                edit(document.positionOf(lineStart), document.positionOf(oldEnd), qString(utf8Of(replacement))));
        }
        // The next old line's start is taken from before. Offsets into the formatted text are
        // never used as positions.
        lineStart = static_cast<int>(before.start);
    }
    return edits;
}

} // namespace qarmel::lsp
