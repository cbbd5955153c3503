// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/PadPanel.h"

#include "app/CloseMark.h"
#include "app/Theme.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <utility>

PadPanel::PadPanel(qarmel::Pad pad, const QString &title, QWidget *parent)
    : QFrame(parent), m_pad(pad), m_title(title), m_body(new QWidget(this))
{
    // The body is placed in the constructor from this fixed size, so the panel is not meant to be
    // resized later.
    setFixedSize(qarmel::kPadWidth, qarmel::kPadHeight);
    setObjectName(QStringLiteral("PadPanel"));
    setAccessibleName(title);
    // The pointing hand shows over the strip and the frame's edge; over the body, the body's own
    // arrow cursor wins.
    setCursor(Qt::PointingHandCursor);
    m_body->setObjectName(QStringLiteral("PadBody"));
    m_body->setCursor(Qt::ArrowCursor);
    // The body starts just below the strip and leaves 1 pixel at the left, right and bottom, where
    // paintEvent draws the border.
    m_body->setGeometry(1, kStripHeight, width() - 2, height() - kStripHeight - 1);
}

void PadPanel::fillWhenFirstNeeded(std::function<void(QWidget &body)> fill)
{
    // A later call replaces any fill that is still pending.
    m_fill = std::move(fill);
    // Hidden until filled, so that showing it then shows the controls built into it.
    m_body->hide();
}

QWidget &PadPanel::body()
{
    if (m_fill) {
        // std::exchange empties m_fill before the fill runs. The fill therefore runs at most once,
        // and a call to body() from inside the fill returns the body without starting it again.
        std::exchange(m_fill, {})(*m_body);
        m_body->show();
    }
    return *m_body;
}

QRect PadPanel::closeMarkRect() const
{
    // A 16-pixel square, 6 pixels from the right edge and 5 from the top, lies wholly within the
    // 26-pixel strip.
    return {width() - 22, 5, 16, 16};
}

void PadPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme::kPadBody);

    const QRect strip(0, 0, width(), kStripHeight);
    QLinearGradient shade(strip.topLeft(), strip.bottomLeft());
    shade.setColorAt(0, theme::kBandTop);
    shade.setColorAt(1, theme::kBandBottom);
    painter.fillRect(strip, shade);

    QFont titleFont = font();
    titleFont.setBold(true);
    painter.setFont(titleFont);
    painter.setPen(theme::kBandInk);
    // The title keeps 10 pixels from the left and 30 from the right, so it never runs under the
    // close mark.
    painter.drawText(strip.adjusted(10, 0, -30, 0), Qt::AlignVCenter | Qt::AlignLeft, m_title);

    drawCloseMark(painter, QRectF(closeMarkRect()).adjusted(1.5, 1.5, -1.5, -1.5), 1.4);

    painter.setPen(theme::kInk);
    painter.setBrush(Qt::NoBrush);
    // Moving the rectangle in by half a pixel puts the 1-pixel pen on the edge pixels instead of
    // across them.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

void PadPanel::mousePressEvent(QMouseEvent *event)
{
    // On the Dialog pad a label without action covers the close mark, so a click there does nothing.
    const bool onDialogCloseMark =
        m_pad == qarmel::Pad::Dialog && closeMarkRect().contains(event->position().toPoint());
    // Any other left-button press on the panel asks the stack to open this pad. The press is still
    // passed on to QFrame afterwards.
    if (event->button() == Qt::LeftButton && !onDialogCloseMark)
        emit stripClicked(m_pad);
    QFrame::mousePressEvent(event);
}
