// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/CharacterPadWidget.h"

#include "app/Fonts.h"
#include "app/Theme.h"
#include "chars/PadKey.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr qreal kCorner = 6;
constexpr int kTitlePixelSize = 11;

} // namespace

CharacterPadWidget::CharacterPadWidget(qarmel::CharPad pad, QWidget *parent) : QFrame(parent), m_pad(pad)
{
    const qarmel::CharPadInfo &info = qarmel::charPad(pad);
    const qarmel::PadFace face = qarmel::padFace(pad);
    // Pads with no title bar get neither the band nor the title in paintEvent.
    m_titleBar = face.titleBar;
    // Built from data and size together, so the caption needs no terminating null.
    m_title = QString::fromUtf8(info.menuCaption.data(), static_cast<qsizetype>(info.menuCaption.size()));
    setObjectName(QString::fromLatin1(info.control.data(), static_cast<qsizetype>(info.control.size())));
    setAccessibleName(m_title);
    setFixedSize(info.width, info.height);
    // Keys become direct children and are not stored; keys() finds them again when needed.
    for (const qarmel::PadKeyPlace &place : face.keys) {
        auto *key = new PadKey(place, this);
        // The region and index are read from the key when it is clicked.
        connect(key, &QAbstractButton::clicked, this, [this, key] { emit keyClicked(key->region(), key->index()); });
    }
}

QList<PadKey *> CharacterPadWidget::keys() const
{
    return findChildren<PadKey *>(Qt::FindDirectChildrenOnly);
}

void CharacterPadWidget::setCapsLamp(bool on)
{
    // Only Caps keys carry a lamp; other keys are left alone.
    for (PadKey *key : keys())
        if (key->region() == qarmel::KeyRegion::Caps)
            key->setLamp(on);
}

void CharacterPadWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset keeps the 1-pixel outline on whole pixels.
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, kCorner, kCorner);

    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, theme::kBodyTop);
    shade.setColorAt(1, theme::kBodyBottom);
    painter.fillPath(outline, shade);

    if (m_titleBar) {
        const QRectF band(m_titleBar->x, m_titleBar->y, m_titleBar->width, m_titleBar->height);
        QLinearGradient bandShade(band.topLeft(), band.bottomLeft());
        bandShade.setColorAt(0, theme::kBandTop);
        bandShade.setColorAt(1, theme::kBandBottom);
        painter.save();
        // Clipping to the rounded outline keeps the square band's corners from showing past the
        // body's rounded ones.
        painter.setClipPath(outline);
        painter.fillRect(band, bandShade);
        painter.restore();

        QFont title(fonts::kSmall);
        title.setPixelSize(kTitlePixelSize);
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(theme::kBandInk);
        // The title is inset 8 pixels on the left and 24 on the right, keeping it clear of the
        // band's right end.
        painter.drawText(band.adjusted(8, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft, m_title);
    }

    // The outline is drawn last so it lies over the band's edges.
    painter.setPen(QPen(theme::kBodyEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}
