// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/GroupHeading.h"
#include "app/Theme.h"

#include <QPainter>

namespace {

// Gap in pixels between the widget's left edge and the text; sizeHint counts it on both sides.
constexpr int kTextInset = 2;

} // namespace

GroupHeading::GroupHeading(const QString &text, QWidget *parent) : QWidget(parent), m_text(text)
{
    setObjectName(QStringLiteral("PadHeading"));
    setAccessibleName(text);
    setFont(theme::headingFont());
}

QSize GroupHeading::sizeHint() const
{
    // Width is the text's advance plus the inset twice; height is one line of the heading font set
    // in the constructor.
    return {fontMetrics().horizontalAdvance(m_text) + 2 * kTextInset, fontMetrics().height()};
}

QSize GroupHeading::minimumSizeHint() const
{
    // The hint doubles as the minimum, so a layout never squeezes the heading below its text.
    return sizeHint();
}

void GroupHeading::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(theme::kRule);
    // The rule takes the bottom pixel row, and the text's rectangle is lifted two pixels so it
    // stays clear of it.
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
    painter.setPen(theme::kHeading);
    painter.drawText(rect().adjusted(kTextInset, 0, 0, -2), Qt::AlignLeft | Qt::AlignBottom, m_text);
}
