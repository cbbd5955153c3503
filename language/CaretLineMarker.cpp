// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/CaretLineMarker.h"

#include "app/ProgramTextArea.h"
#include "language/LanguageTheme.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

CaretLineMarker::CaretLineMarker(ProgramTextArea &txt, QObject *parent) : QObject(parent), m_txt(txt)
{
    connect(&m_txt, &QPlainTextEdit::cursorPositionChanged, this, &CaretLineMarker::mark);
    // Painted before the text area paints its text.
    m_txt.viewport()->installEventFilter(this);
}

void CaretLineMarker::setActive(bool active)
{
    // The row shaded until now, found while it still is.
    m_txt.viewport()->update(rowAt(m_shaded));
    m_active = active;
    m_shaded = {};
    mark();
}

void CaretLineMarker::mark()
{
    const QTextCursor caret = m_txt.textCursor();
    // An edit moves the cursor with the caret, and repaints the rows it changes: a typed key
    // leaves the shade to be painted where the caret is then. Finding the row now would lay the
    // line out before it is coloured, and again after.
    if (!m_shaded.isNull() && m_shaded.position() == caret.position())
        return;
    const QRect row = rowAt(caret);
    const QRect shadedRow = rowAt(m_shaded);
    if (!m_shaded.isNull() && row == shadedRow) {
        m_shaded.setPosition(caret.position());
        return;
    }
    m_txt.viewport()->update(shadedRow);
    m_txt.viewport()->update(row);
    m_shaded = QTextCursor(m_txt.document());
    m_shaded.setPosition(caret.position());
}

QRect CaretLineMarker::rowAt(const QTextCursor &caret) const
{
    const QRect shade = shadeAt(caret);
    return shade.isEmpty() ? QRect() : QRect(0, shade.top(), m_txt.viewport()->width(), shade.height());
}

QRect CaretLineMarker::shadeAt(const QTextCursor &caret) const
{
    if (!m_active || caret.isNull())
        return {};
    // Asking for the caret's place lays its line out when a new width took its rows away.
    const int top = m_txt.cursorRect(caret).top();
    const QTextLayout *layout = caret.block().layout();
    const QTextLine row = layout ? layout->lineForTextPosition(caret.positionInBlock()) : QTextLine();
    if (!row.isValid())
        return {};
    // The text area keeps the right margin clean of shades of the full width, up to the caret's
    // width beyond the document's margin.
    const int scrolled = m_txt.horizontalScrollBar()->value();
    const qreal width =
        std::max<qreal>(m_txt.viewport()->width(), m_txt.document()->documentLayout()->documentSize().width());
    const int right = static_cast<int>(width - m_txt.document()->documentMargin() + m_txt.cursorWidth()) - scrolled;
    const int left = static_cast<int>(std::floor(row.naturalTextRect().left())) - scrolled;
    return QRect(QPoint(left, top), QPoint(right, top + static_cast<int>(std::ceil(row.height())) - 1));
}

bool CaretLineMarker::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Paint) {
        const QRect shade = shadeAt(m_txt.textCursor()) & static_cast<QPaintEvent *>(event)->rect();
        if (!shade.isEmpty())
            QPainter(m_txt.viewport()).fillRect(shade, languageTheme::kCurrentLine);
    }
    return QObject::eventFilter(watched, event);
}
