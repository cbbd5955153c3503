// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CounterField.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {

// The line edit's own room between its contents' edges and the text.
constexpr int kTextMargin = 2;

} // namespace

CounterField::CounterField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignRight);
    // The kept frame holds what lies under the field, so nothing is drawn under it again.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CounterField::paintEvent(QPaintEvent *)
{
    if (m_frame.isNull())
        m_frame = drawnFrame();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_frame);
    const QRect room = textRoom();
    painter.setClipRect(room);
    painter.setFont(font());
    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(textTopLeft(room) + QPoint(0, fontMetrics().ascent()), text());
}

void CounterField::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::StyleChange:
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        m_frame = QPixmap();
        break;
    default:
        break;
    }
    QLineEdit::changeEvent(event);
}

void CounterField::resizeEvent(QResizeEvent *event)
{
    m_frame = QPixmap();
    QLineEdit::resizeEvent(event);
}

// What lies under the field, its styled background and its frame, as Qt paints them for an
// empty line edit.
QPixmap CounterField::drawnFrame() const
{
    QPixmap frame(size() * devicePixelRatio());
    frame.setDevicePixelRatio(devicePixelRatio());
    frame.fill(Qt::transparent);
    if (parentWidget())
        parentWidget()->render(&frame, QPoint(), QRegion(geometry()), QWidget::DrawWindowBackground);
    QPainter painter(&frame);
    if (testAttribute(Qt::WA_StyledBackground)) {
        QStyleOption widget;
        widget.initFrom(this);
        style()->drawPrimitive(QStyle::PE_Widget, &widget, &painter, this);
    }
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
    return frame;
}

QRect CounterField::textRoom() const
{
    QStyleOptionFrame panel;
    initStyleOption(&panel);
    return style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());
}

QPoint CounterField::textTopLeft(const QRect &room) const
{
    const QFontMetrics metrics = fontMetrics();
    const QRect line(room.x() + kTextMargin, room.y() + (room.height() - metrics.height() + 1) / 2,
                     room.width() - 2 * kTextMargin, metrics.height());
    const int textWidth = metrics.horizontalAdvance(text());
    // The line edit leaves a pixel for its caret after a number that fits; one too wide shows its
    // end without it.
    const int caretRoom = textWidth + 1 <= line.width() ? 1 : 0;
    return QPoint(line.right() - textWidth - caretRoom, line.top());
}
