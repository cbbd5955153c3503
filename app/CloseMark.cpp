// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CloseMark.h"

#include "app/Theme.h"

#include <QPainter>

void drawCloseMark(QPainter &painter, const QRectF &ring, qreal penWidth)
{
    // The cross is a fixed five-unit square centred on the ring, whatever the ring's size.
    constexpr qreal kCrossSize = 5;
    // One pen draws both the ring and the cross, so both share penWidth.
    painter.setPen(QPen(theme::kCloseMark, penWidth));
    painter.drawEllipse(ring);
    QRectF cross(0, 0, kCrossSize, kCrossSize);
    cross.moveCenter(ring.center());
    painter.drawLine(cross.topLeft(), cross.bottomRight());
    painter.drawLine(cross.topRight(), cross.bottomLeft());
}
