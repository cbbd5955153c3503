#include "language/ProgramHighlighter.h"

#include "app/TextConversion.h"
#include "core/language/Lexer.h"
#include "language/LanguageTheme.h"
#include "language/LineProblems.h"

#include <algorithm>

ProgramHighlighter::ProgramHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

void ProgramHighlighter::setParts(bool colouring, bool underlining)
{
    if (colouring == m_colouring && underlining == m_underlining)
        return;
    m_colouring = colouring;
    m_underlining = underlining;
    rehighlight();
}

void ProgramHighlighter::highlightBlock(const QString &text)
{
    if (m_colouring)
        colourTokens(text);
    if (m_underlining)
        underlineProblems(static_cast<int>(text.size()));
}

void ProgramHighlighter::colourTokens(const QString &text)
{
    // One screen character per calculator code: token positions are the line's columns.
    const std::string line = codesOf(text).program;
    for (const qarmel::Token &token : qarmel::lexLine(line)) {
        if (const auto format = languageTheme::tokenFormat(token.kind))
            setFormat(token.position, token.length, *format);
    }
}

void ProgramHighlighter::underlineProblems(int textLength)
{
    // A problem at the line's end (a string left open) underlines the last character.
    if (textLength == 0)
        return;
    for (const LineProblem &problem : LineProblems::of(currentBlock())) {
        const int start = std::clamp(problem.column, 0, textLength - 1);
        const int end = std::clamp(problem.column + problem.length, start + 1, textLength);
        for (int column = start; column < end; ++column) {
            QTextCharFormat merged = format(column);
            merged.setUnderlineStyle(QTextCharFormat::WaveUnderline);
            merged.setUnderlineColor(languageTheme::problemColour(problem.severity));
            setFormat(column, 1, merged);
        }
    }
}
