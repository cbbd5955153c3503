// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LineNumberGutter.h"

#include "app/ProgramTextArea.h"
#include "language/LanguageTheme.h"
#include "language/LineProblems.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QPainter>
#include <QTextBlock>

#include <algorithm>

namespace {

constexpr int kMinimumDigits = 3;
constexpr int kMarkWidth = 12;
constexpr int kRightPadding = 6;

} // namespace

LineNumberGutter::LineNumberGutter(ProgramTextArea &txt) : QWidget(&txt), m_txt(txt)
{
    setObjectName(QStringLiteral("LineNumberGutter"));
    setAccessibleName(tr("Line numbers"));
    connect(&m_txt, &QPlainTextEdit::blockCountChanged, this, &LineNumberGutter::updateWidth);
    connect(&m_txt, &ProgramTextArea::linesComing, this, [this](int lineCount) {
        if (m_shown)
            m_txt.setGutterWidth(widthFor(lineCount));
    });
    connect(&m_txt, &QPlainTextEdit::updateRequest, this, &LineNumberGutter::followText);
    connect(&m_txt, &QPlainTextEdit::cursorPositionChanged, this, &LineNumberGutter::followCaret);
    // Every paint fills what it paints: the text area behind is never drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_txt.installEventFilter(this);
    hide();
}

void LineNumberGutter::setShown(bool shown)
{
    m_shown = shown;
    setVisible(shown);
    updateWidth();
}

int LineNumberGutter::widthNeeded() const
{
    return widthFor(m_txt.lineCount());
}

int LineNumberGutter::widthFor(int lineCount) const
{
    const int digits = std::max(kMinimumDigits, static_cast<int>(QString::number(lineCount).size()));
    return kMarkWidth + m_txt.fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits + kRightPadding;
}

void LineNumberGutter::updateWidth()
{
    m_txt.setGutterWidth(m_shown ? widthNeeded() : 0);
    placeBesideText();
}

void LineNumberGutter::placeBesideText()
{
    const QRect area = m_txt.contentsRect();
    setGeometry(area.left(), area.top(), widthNeeded(), area.height());
}

void LineNumberGutter::followText(const QRect &rect, int dy)
{
    // Lines change their number or place only when the whole view is repainted or scrolled; a
    // repaint of some lines (a key, a mark, the caret's blink) leaves the numbers as they were.
    if (dy != 0)
        scroll(0, dy);
    else if (rect.contains(m_txt.viewport()->rect()))
        update();
}

void LineNumberGutter::followCaret()
{
    // Typing within a line leaves the numbers as they are; the text's own repaint covers its line.
    const int caretLine = m_txt.textCursor().blockNumber();
    if (caretLine == m_caretLine)
        return;
    m_caretLine = caretLine;
    update();
}

bool LineNumberGutter::eventFilter(QObject *watched, QEvent *event)
{
    // The text's font decides the numbers' width; its size decides the gutter's height.
    if (event->type() == QEvent::Resize)
        placeBesideText();
    else if (event->type() == QEvent::FontChange)
        updateWidth();
    return QWidget::eventFilter(watched, event);
}

void LineNumberGutter::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), languageTheme::kGutterBackground);
    painter.setFont(m_txt.font());
    painter.setRenderHint(QPainter::Antialiasing);
    const int lineHeight = m_txt.fontMetrics().height();
    const int caretLine = m_txt.lineNumber(m_txt.textCursor().block());
    const int numberRight = width() - kRightPadding;
    const QRect area = event->rect();
    const QAbstractTextDocumentLayout &layout = *m_txt.document()->documentLayout();
    // The viewport starts at the gutter's top, so a block's place in the viewport is its place here.
    // Each line below the first lies its height further down, as the text area places it: asking
    // the text area for every line's place would lay out each line again.
    QTextBlock block = m_txt.cursorForPosition(QPoint(0, 0)).block();
    const int firstTop = m_txt.cursorRect(QTextCursor(block)).top();
    qreal below = 0;
    for (; block.isValid(); below += layout.blockBoundingRect(block).height(), block = block.next()) {
        const int top = firstTop + qRound(below);
        if (top > area.bottom())
            break;
        if (top + lineHeight <= area.top())
            continue;
        // The pieces of a long line after its first show no number of their own.
        if (!ProgramTextArea::continuesLine(block)) {
            const int line = m_txt.lineNumber(block);
            const QRect numberRect(0, top, numberRight, lineHeight);
            painter.setPen(line == caretLine ? languageTheme::kGutterCurrentNumber : languageTheme::kGutterNumber);
            painter.drawText(numberRect, Qt::AlignRight | Qt::AlignVCenter, QString::number(line + 1));
        }
        const auto &problems = LineProblems::of(block);
        if (!problems.empty()) {
            const int diameter = std::min(kMarkWidth - 4, lineHeight - 4);
            painter.setPen(Qt::NoPen);
            painter.setBrush(languageTheme::problemColour(LineProblems::worst(problems)));
            painter.drawEllipse(QRect(3, top + (lineHeight - diameter) / 2, diameter, diameter));
        }
    }
}
