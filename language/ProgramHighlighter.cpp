// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/ProgramHighlighter.h"

#include "app/ProgramTextArea.h"
#include "core/language/LinePieces.h"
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

// A block's state holds the generation it was coloured in and what it leaves open for the next
// piece of its line.
constexpr int kOpenKinds = 4;

int generationOf(const QTextBlock &block)
{
    return block.userState() < 0 ? -1 : block.userState() / kOpenKinds;
}

qarmel::PieceStart leftOpenBy(const QTextBlock &block)
{
    return block.userState() < 0 ? qarmel::PieceStart::Code
                                 : static_cast<qarmel::PieceStart>(block.userState() % kOpenKinds);
}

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
    // With nothing to show, a changed line has no formats to renew; colouring it would only lay
    // it out again.
    if (!m_colouring && !m_underlining)
        return;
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
        if (generationOf(block) != m_generation)
            colour(block);
    }
}

void ProgramHighlighter::colour(const QTextBlock &block)
{
    // A piece of a long line reads on from what the pieces before it leave open: those not yet
    // coloured are coloured first.
    QTextBlock next = block;
    while (ProgramTextArea::continuesLine(next) && generationOf(next.previous()) != m_generation)
        next = next.previous();
    for (;; next = next.next()) {
        const int before = next.userState();
        rehighlightBlock(next);
        next.setUserState(m_generation * kOpenKinds + static_cast<int>(m_leftOpen));
        const bool reached = next.position() >= block.position();
        // Past the block asked for, a piece goes on only while what it leaves open changed and the
        // next was coloured from what it left open before.
        if (!ProgramTextArea::continuesLine(next.next())
            || (reached && (before == next.userState() || generationOf(next.next()) != m_generation)))
            return;
    }
}

void ProgramHighlighter::highlightBlock(const QString &text)
{
    m_leftOpen = qarmel::PieceStart::Code;
    if (m_colouring)
        colourTokens(currentBlock());
    if (m_underlining)
        underlineProblems(static_cast<int>(text.size()));
}

void ProgramHighlighter::colourTokens(const QTextBlock &block)
{
    const qarmel::PieceStart start =
        ProgramTextArea::continuesLine(block) ? leftOpenBy(block.previous()) : qarmel::PieceStart::Code;
    const qarmel::PieceTokens piece = qarmel::lexPiece(m_txt.lineCodes(block), start);
    m_leftOpen = piece.next;
    // One screen character per calculator code: token positions are the block's columns.
    for (const qarmel::Token &token : piece.tokens) {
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
