// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/PadKey.h"

#include "app/Fonts.h"
#include "app/Theme.h"

#include <QPainter>

#include <array>

namespace {

using qarmel::KeyRegion;

struct RegionLook {
    KeyRegion region;
    const char *namePrefix;
    QColor cap;
};

// Keys are told apart by colour as on the calculator: letters and signs in slate, the function
// keys in blue, Enter in green, Caps in amber, the close buttons in red.
const std::array<RegionLook, 6> kLooks{{
    {KeyRegion::Inert, "", theme::kInertKey},
    {KeyRegion::Character, "CmdSpeChar", theme::kCharacterKey},
    {KeyRegion::Enter, "CmdEnterChar", theme::kEnterKey},
    {KeyRegion::Caps, "cmdCaps", theme::kCapsKey},
    {KeyRegion::Function, "FuncKey", theme::kFunctionKey},
    {KeyRegion::Close, "Close", theme::kCloseKey},
}};

const RegionLook &lookOf(KeyRegion region)
{
    return kLooks[static_cast<std::size_t>(region)];
}

constexpr int kGlyphPixelSize = 18;
constexpr int kCaptionPixelSize = 11;
constexpr int kSmallestPixelSize = 7;
// The height of the key's side seen below its cap.
constexpr qreal kTravel = 2;

} // namespace

PadKey::PadKey(const qarmel::PadKeyPlace &place, QWidget *parent)
    : QAbstractButton(parent), m_region(place.region), m_index(place.index)
{
    setGeometry(place.rect.x, place.rect.y, place.rect.width, place.rect.height);
    setText(QString::fromStdU16String(place.face));
    setAccessibleName(QString::fromStdU16String(place.name));
    setToolTip(QString::fromStdString(place.tooltip));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    if (place.region != KeyRegion::Inert)
        setObjectName(QString::fromLatin1(lookOf(place.region).namePrefix) + QString::number(place.index));
    if (place.handCursor)
        setCursor(Qt::PointingHandCursor);
    // Inert keys stay enabled so they look like keys, but never react.
    setAttribute(Qt::WA_TransparentForMouseEvents, place.region == KeyRegion::Inert);
}

void PadKey::setLamp(bool on)
{
    if (m_lamp == on)
        return;
    m_lamp = on;
    update();
}

QColor PadKey::capColour() const
{
    QColor cap = lookOf(m_region).cap;
    if (m_region == KeyRegion::Inert)
        return cap;
    if (isDown())
        return cap.darker(118);
    if (underMouse())
        return cap.lighter(122);
    return cap;
}

QFont PadKey::faceFont(const QRectF &room) const
{
    const bool glyph = text().size() == 1;
    QFont font(glyph ? fonts::kProgram : fonts::kSmall);
    font.setBold(!glyph);
    int pixelSize = glyph ? std::min(kGlyphPixelSize, static_cast<int>(room.height() * 0.78)) : kCaptionPixelSize;
    font.setPixelSize(pixelSize);
    // A glyph's advance is read without text shaping, which the first paint of the main window
    // would otherwise run for each of its hundred keys.
    const auto advance = [&](const QFontMetricsF &metrics) {
        return glyph ? metrics.horizontalAdvance(text().front()) : metrics.horizontalAdvance(text());
    };
    while (pixelSize > kSmallestPixelSize && advance(QFontMetricsF(font)) > room.width() - 4)
        font.setPixelSize(--pixelSize);
    return font;
}

void PadKey::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF whole = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    const bool sunk = isDown();
    const QRectF cap = sunk ? whole.adjusted(0, kTravel, 0, 0) : whole.adjusted(0, 0, 0, -kTravel);
    const qreal radius = m_region == KeyRegion::Close ? cap.height() / 2 : 4;
    const QColor colour = capColour();

    painter.setPen(Qt::NoPen);
    painter.setBrush(theme::kBodyEdge);
    painter.drawRoundedRect(whole, radius, radius);

    QLinearGradient shade(cap.topLeft(), cap.bottomLeft());
    shade.setColorAt(0, colour.lighter(118));
    shade.setColorAt(1, colour.darker(108));
    painter.setPen(QPen(theme::kBodyEdge, 1));
    painter.setBrush(shade);
    painter.drawRoundedRect(cap, radius, radius);

    if (m_region == KeyRegion::Caps) {
        painter.setPen(QPen(theme::kBodyEdge, 0.8));
        painter.setBrush(m_lamp ? theme::kLampOn : theme::kLampOff);
        painter.drawEllipse(QPointF(cap.left() + 7, cap.top() + 7), 3, 3);
    }

    const QRectF room = cap.adjusted(2, 1, -2, -1);
    painter.setFont(faceFont(room));
    painter.setPen(m_region == KeyRegion::Inert ? theme::kInertKeyInk : theme::kKeyInk);
    painter.drawText(room, Qt::AlignCenter, text());
}
