// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/PictureRegion.h"

#include <QMouseEvent>

PictureRegion::PictureRegion(const QString &name, const QRect &place, const QString &tooltip, bool showsHand,
                             QWidget *parent)
    : QWidget(parent)
{
    setObjectName(name);
    setGeometry(place);
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    if (showsHand)
        setCursor(Qt::PointingHandCursor);
}

void PictureRegion::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
}

// A click is a press and a release of the left button, both on the region.
void PictureRegion::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (click)
        emit clicked();
}
