// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LockIndicator.h"

#include "app/Theme.h"

#include <QLabel>
#include <QPainter>

namespace {

// Draws a lock-key light as two 16-pixel pictures stacked in one place, one in the on colour and
// one in the off colour. setOn shows one by moving the on picture in front of or behind the off
// one, and showsOn reads that order back from the children list rather than keeping a flag.
constexpr int kSize = 16;

QPixmap light(const QColor &colour)
{
    // Drawn three times larger with a device pixel ratio of 3, so the light stays sharp on scaled
    // screens.
    constexpr qreal kScale = 3;
    QPixmap pixmap(kSize * kScale, kSize * kScale);
    pixmap.setDevicePixelRatio(kScale);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The glow centres at (6, 6), up and left of the disc's centre at (8, 8), so the light looks
    // lit from the top left.
    QRadialGradient glow(QPointF(6, 6), 9);
    glow.setColorAt(0, colour.lighter(170));
    glow.setColorAt(1, colour);
    painter.setBrush(glow);
    painter.setPen(QPen(theme::kLockLightEdge, 1));
    painter.drawEllipse(QRectF(2, 2, 12, 12));
    return pixmap;
}

QLabel *picture(const QPixmap &pixmap, QWidget *parent)
{
    auto *label = new QLabel(parent);
    label->setPixmap(pixmap);
    label->setGeometry(0, 0, kSize, kSize);
    return label;
}

} // namespace

LockIndicator::LockIndicator(const QString &name, const QString &offTooltip, QWidget *parent)
    : QWidget(parent),
      m_on(picture(light(theme::kLockLightOn), this)),
      m_off(picture(light(theme::kLockLightOff), this))
{
    setFixedSize(kSize, kSize);
    setAccessibleName(name);
    m_off->setToolTip(offTooltip);
    m_on->setAccessibleName(name + QStringLiteral(" on"));
    m_off->setAccessibleName(name + QStringLiteral(" off"));
    setOn(false);
}

void LockIndicator::setOn(bool on)
{
    if (on)
        m_on->raise();
    else
        m_on->lower();
}

bool LockIndicator::showsOn() const
{
    // The picture created last lies in front unless raised or lowered since; children() keeps
    // the stacking order, back to front.
    return children().indexOf(m_on) > children().indexOf(m_off);
}
