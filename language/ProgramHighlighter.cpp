// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/ProgramHighlighter.h"

#include "app/ProgramTextArea.h"
#include "core/language/Lexer.h"
#include "language/LanguageTheme.h"
#include "language/LineProblems.h"
#include "language/OneLineChangeLayout.h"

#include <QEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>

#include <algorithm>

namespace {

// Lines coloured beyond a screenful, so that a short scroll, or a window not yet laid out, finds them done.
constexpr int kLinesBeyondView = 50;

} // namespace

ProgramHighlighter::ProgramHighlighter(ProgramTextArea &txt) : QSyntaxHighlighter(txt.document()), m_txt(txt)
{
    // The base class colours every changed line at once, the whole text after a paste or an open;
    // this one follows changes itself.
    disconnect(txt.document(), SIGNAL(contentsChange(int, int, int)), this, SLOT(_q_reformatBlocks(int, int, int)));
    // Re-colouring a line repaints that line, not the whole view.
    OneLineChangeLayout::install(txt);
    // Settles the base class's pending pass over the text there is now (the welcome text, short),
    // so that it never runs over a long program opened before the event loop starts.
    rehighlight();
    connect(txt.document(), &QTextDocument::contentsChange, this, &ProgramHighlighter::followChange);
    // The view asks for a repaint of all of it, or to be scrolled, whenever other lines come into it.
    connect(&txt, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy != 0 || rect.contains(m_txt.viewport()->rect()))
            colourInView();
    });
    txt.viewport()->installEventFilter(this);
}

void ProgramHighlighter::setParts(bool colouring, bool underlining)
{
    if (colouring == m_colouring && underlining == m_underlining)
        return;
    m_colouring = colouring;
    m_underlining = underlining;
    ++m_generation;
    colourInView();
}

void ProgramHighlighter::followChange(int position, int, int added)
{
    const QTextBlock first = document()->findBlock(position);
    // A change of the whole text reaches past its end.
    const QTextBlock last = document()->findBlock(std::min(position + added, document()->characterCount() - 1));
    if (last.blockNumber() - first.blockNumber() < kLinesAtOnce) {
        for (QTextBlock block = first; block.isValid() && block.blockNumber() <= last.blockNumber();
             block = block.next())
            colour(block);
        return;
    }
    ++m_generation;
    colourInView();
}

bool ProgramHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize)
        colourInView();
    return QSyntaxHighlighter::eventFilter(watched, event);
}

void ProgramHighlighter::colourInView()
{
    // Colouring a line asks for a repaint, which must not start another round.
    if (m_colouringView)
        return;
    const QScopedValueRollback busy(m_colouringView, true);
    const int lines = m_txt.viewport()->height() / std::max(1, m_txt.fontMetrics().lineSpacing()) + kLinesBeyondView;
    // The scroll bar counts lines, and moves before the view does.
    QTextBlock block = document()->findBlockByLineNumber(m_txt.verticalScrollBar()->value());
    for (int i = 0; i < lines && block.isValid(); ++i, block = block.next()) {
        if (block.userState() != m_generation)
            colour(block);
    }
}

void ProgramHighlighter::colour(QTextBlock block)
{
    rehighlightBlock(block);
    block.setUserState(m_generation);
}

void ProgramHighlighter::highlightBlock(const QString &text)
{
    if (m_colouring)
        colourTokens(m_txt.lineCodes(currentBlock()));
    if (m_underlining)
        underlineProblems(static_cast<int>(text.size()));
}

void ProgramHighlighter::colourTokens(std::string_view line)
{
    // One screen character per calculator code: token positions are the line's columns.
    for (const qarmel::Token &token : qarmel::lexLine(line)) {
        if (const QTextCharFormat *format = languageTheme::tokenFormat(token.kind))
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
