// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CounterField.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QTextLayout>

namespace {

// The line edit's own room between its contents' edges and the text.
constexpr int kTextMargin = 2;

} // namespace

CounterField::CounterField(QWidget *parent) : QLineEdit(parent)
{
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignRight);
}

void CounterField::paintEvent(QPaintEvent *)
{
    if (m_frame.isNull()) {
        m_frame = drawnFrame();
        m_textRoom = textRoom();
    }
    QTextLayout number(text(), font());
    // Shaped once for its width and its drawing both.
    number.setCacheEnabled(true);
    number.beginLayout();
    const QTextLine line = number.createLine();
    number.endLayout();
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_frame);
    painter.setClipRect(m_textRoom);
    painter.setPen(palette().color(QPalette::Text));
    number.draw(&painter, textTopLeft(qRound(line.naturalTextWidth())));
}

bool CounterField::event(QEvent *event)
{
    const bool handled = QLineEdit::event(event);
    switch (event->type()) {
    case QEvent::Polish:
    case QEvent::StyleChange:
        // A style sheet takes the attribute away from a field with rounded corners.
        setAttribute(Qt::WA_OpaquePaintEvent);
        m_frame = QPixmap();
        break;
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::EnabledChange:
        m_frame = QPixmap();
        break;
    default:
        break;
    }
    return handled;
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

QPoint CounterField::textTopLeft(int textWidth) const
{
    const int lineHeight = fontMetrics().height();
    const QRect line(m_textRoom.x() + kTextMargin, m_textRoom.y() + (m_textRoom.height() - lineHeight + 1) / 2,
                     m_textRoom.width() - 2 * kTextMargin, lineHeight);
    // The line edit leaves a pixel for its caret after the number.
    return QPoint(line.right() - textWidth - 1, line.top());
}
