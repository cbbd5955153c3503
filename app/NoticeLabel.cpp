// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NoticeLabel.h"

#include <QPainter>
#include <QStyle>

NoticeLabel::NoticeLabel(QWidget *parent) : QLabel(parent)
{
    // Expanding horizontally lets the label take whatever width is left beside the other widgets.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

QSize NoticeLabel::minimumSizeHint() const
{
    // A minimum width of 0 lets the layout shrink the label to nothing while it keeps its one-line
    // height.
    return {0, QLabel::minimumSizeHint().height()};
}

bool NoticeLabel::showsWhole() const
{
    // Compares the full text's advance with the contents width; a text exactly as wide as the
    // contents counts as whole.
    return fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
}

void NoticeLabel::updateToolTip()
{
    setToolTip(showsWhole() ? QString() : text());
}

void NoticeLabel::paintEvent(QPaintEvent *event)
{
    if (showsWhole()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QRect room = contentsRect();
    const QString cut = fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    // The cut text is drawn with the label's palette, enabled state and foreground role, so it
    // matches the label's normal painting.
    style()->drawItemText(&painter, room, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), cut,
                          foregroundRole());
}

void NoticeLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    // The width decides whether the text is cut, so the tooltip is checked after every resize. A
    // new text does not pass through here, which is why updateToolTip is public.
    updateToolTip();
}
