// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/MatchHighlighter.h"

#include "app/PauseTimer.h"
#include "app/ProgramTextArea.h"
#include "app/Theme.h"
#include "core/search/MatchFinder.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextBlock>

namespace {

// Only the background is set, so the marked characters keep their own colours.
QTextCharFormat markFormat()
{
    QTextCharFormat format;
    format.setBackground(theme::kFoundMatch);
    return format;
}

// The earliest block that still leaves `margin` program characters before `block`'s start, or the
// first; the text area says where each line stands in the program.
QTextBlock widenBefore(const ProgramTextArea &txt, QTextBlock block, int margin)
{
    // For example, if the block starts at program position 100 and the margin is 5, from is 95.
    // Blocks are stepped back until one starts at or before 95, or until the first block is
    // reached.
    const int from = txt.programStart(block) - margin;
    while (block.previous().isValid() && txt.programStart(block) > from)
        block = block.previous();
    return block;
}

// The latest block that starts within `margin` program characters after `block`'s end, or the last.
QTextBlock widenAfter(const ProgramTextArea &txt, QTextBlock block, int margin)
{
    // For example, a block starting at 100 with 20 codes and a margin of 5 gives to=125. Each
    // following block that starts before 125 is taken in.
    const int to = txt.programStart(block) + static_cast<int>(txt.lineCodes(block).size()) + margin;
    while (block.next().isValid() && txt.programStart(block.next()) < to)
        block = block.next();
    return block;
}

} // namespace

// Edits, scrolling and viewport resizes all go through schedule. The pause timer then calls
// refresh once it runs out after kPauseMs.
MatchHighlighter::MatchHighlighter(ProgramTextArea &txt, QObject *parent)
    : QObject(parent), m_txt(txt), m_pause(new PauseTimer(kPauseMs, this, &MatchHighlighter::refresh))
{
    connect(m_txt.document(), &QTextDocument::contentsChanged, this, &MatchHighlighter::schedule);
    connect(m_txt.verticalScrollBar(), &QScrollBar::valueChanged, this, &MatchHighlighter::schedule);
    m_txt.viewport()->installEventFilter(this);
}

void MatchHighlighter::setQuery(std::string text, bool caseSensitive, bool wholeWord)
{
    // The text is moved into m_text first, and the query is built from m_text because the
    // parameter has been moved from.
    m_text = std::move(text);
    m_query = {m_text, caseSensitive, wholeWord};
    schedule();
}

void MatchHighlighter::setActive(bool active)
{
    m_active = active;
    if (active) {
        schedule();
    } else {
        // Stopping the timer first keeps a pending refresh from marking again after the marks are
        // cleared.
        m_pause->stop();
        m_txt.setMarks(ProgramTextArea::MarkLayer::Matches, {});
    }
}

void MatchHighlighter::schedule()
{
    // Nothing is scheduled while the find window is hidden.
    if (m_active)
        m_pause->start();
}

bool MatchHighlighter::eventFilter(QObject *watched, QEvent *event)
{
    // A resize of the viewport changes which lines are in view.
    if (event->type() == QEvent::Resize)
        schedule();
    return QObject::eventFilter(watched, event);
}

void MatchHighlighter::refresh()
{
    // When refresh is called directly, stopping the timer drops the refresh that was still
    // waiting.
    m_pause->stop();
    // An empty query clears the marks instead of searching.
    if (m_active && !m_text.empty())
        markInView();
    else
        m_txt.setMarks(ProgramTextArea::MarkLayer::Matches, {});
}

void MatchHighlighter::markInView()
{
    // A match reaching into view may start or end up to a query's length outside it, and a whole
    // word needs one more character on each side.
    const int margin = static_cast<int>(m_text.size()) + 1;
    const QRect view = m_txt.viewport()->rect();
    // The search covers the blocks at the viewport's top-left and bottom-right corners, each
    // widened by the margin.
    const QTextBlock first = widenBefore(m_txt, m_txt.cursorForPosition(view.topLeft()).block(), margin);
    const QTextBlock last = widenAfter(m_txt, m_txt.cursorForPosition(view.bottomRight()).block(), margin);
    const int start = m_txt.programStart(first);
    // A block's length counts its block separator, which the -1 leaves out.
    const int end = m_txt.programStart(last) + last.length() - 1;
    const std::string_view excerpt =
        std::string_view(m_txt.program())
            .substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    // The excerpt's start lets the matches come back as whole-program positions. At most
    // kMaxMarked (2000) matches are marked.
    const auto matches = qarmel::matchesInExcerpt(excerpt, static_cast<std::size_t>(start),
                                                  static_cast<std::size_t>(m_txt.programLength()), m_query, kMaxMarked);
    const QTextCharFormat format = markFormat();
    QList<QTextEdit::ExtraSelection> marks;
    marks.reserve(static_cast<qsizetype>(matches.size()));
    for (const qarmel::Match &match : matches) {
        QTextCursor cursor(m_txt.document());
        // Matches are in program positions, and displayPosition turns them into positions in the
        // shown document.
        cursor.setPosition(m_txt.displayPosition(match.start));
        cursor.setPosition(m_txt.displayPosition(match.start + match.length), QTextCursor::KeepAnchor);
        marks.append({cursor, format});
    }
    // This replaces the whole Matches layer, so marks from an earlier view do not stay behind.
    m_txt.setMarks(ProgramTextArea::MarkLayer::Matches, marks);
}
