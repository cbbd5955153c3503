#include "CharacterPadWidget.h"

#include "Fonts.h"
#include "PadKey.h"

#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kBodyTop(54, 61, 70);
const QColor kBodyBottom(34, 39, 46);
const QColor kBodyEdge(16, 20, 25);
const QColor kBandTop(70, 96, 128);
const QColor kBandBottom(38, 58, 84);
const QColor kBandInk(255, 255, 255);
constexpr qreal kCorner = 6;
constexpr int kTitlePixelSize = 11;

} // namespace

CharacterPadWidget::CharacterPadWidget(qarmel::CharPad pad, QWidget *parent)
    : QFrame(parent), m_pad(pad)
{
    const qarmel::CharPadInfo &info = qarmel::charPad(pad);
    const qarmel::PadFace face = qarmel::padFace(pad);
    m_titleBar = face.titleBar;
    m_title = QString::fromUtf8(info.menuCaption.data(), static_cast<qsizetype>(info.menuCaption.size()));
    setObjectName(QString::fromLatin1(info.control.data(), static_cast<qsizetype>(info.control.size())));
    setAccessibleName(m_title);
    setFixedSize(info.width, info.height);
    for (const qarmel::PadKeyPlace &place : face.keys) {
        auto *key = new PadKey(place, this);
        connect(key, &QAbstractButton::clicked, this, [this, key] { emit keyClicked(key->region(), key->index()); });
    }
}

QList<PadKey *> CharacterPadWidget::keys() const
{
    return findChildren<PadKey *>(Qt::FindDirectChildrenOnly);
}

void CharacterPadWidget::setCapsLamp(bool on)
{
    for (PadKey *key : keys())
        if (key->region() == qarmel::KeyRegion::Caps)
            key->setLamp(on);
}

void CharacterPadWidget::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(body, kCorner, kCorner);

    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    shade.setColorAt(0, kBodyTop);
    shade.setColorAt(1, kBodyBottom);
    painter.fillPath(outline, shade);

    if (m_titleBar) {
        const QRectF band(m_titleBar->x, m_titleBar->y, m_titleBar->width, m_titleBar->height);
        QLinearGradient bandShade(band.topLeft(), band.bottomLeft());
        bandShade.setColorAt(0, kBandTop);
        bandShade.setColorAt(1, kBandBottom);
        painter.save();
        painter.setClipPath(outline);
        painter.fillRect(band, bandShade);
        painter.restore();

        QFont title(fonts::kSmall);
        title.setPixelSize(kTitlePixelSize);
        title.setBold(true);
        painter.setFont(title);
        painter.setPen(kBandInk);
        painter.drawText(band.adjusted(8, 0, -24, 0), Qt::AlignVCenter | Qt::AlignLeft, m_title);
    }

    painter.setPen(QPen(kBodyEdge, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}
