// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/CharacterPadStrip.h"

#include "app/Theme.h"
#include "chars/CharacterPadWidget.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int kBottomMargin = 6;

// The height reaches the lowest pad's bottom edge plus the margin: a pad at y 10 and 100 high
// gives 10 + 100 + 6 = 116.
int stripHeight()
{
    const auto pads = qarmel::charPads();
    // The projection compares bottom edges, and max returns the whole pad info with the largest
    // one.
    const auto lowest = std::ranges::max(pads, {}, [](const qarmel::CharPadInfo &p) { return p.y + p.height; });
    return lowest.y + lowest.height + kBottomMargin;
}

} // namespace

CharacterPadStrip::CharacterPadStrip(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Picture4"));
    setAccessibleName(tr("Character pads"));
    setFixedSize(qarmel::kPadStripWidth, stripHeight());
    for (const qarmel::CharPadInfo &info : qarmel::charPads()) {
        auto *widget = new CharacterPadWidget(info.pad, this);
        // Pads are placed at fixed pixel positions from their info, not by a layout.
        widget->move(info.x, info.y);
        connect(widget, &CharacterPadWidget::keyClicked, this,
                [this, pad = info.pad](qarmel::KeyRegion region, int index) { emit keyClicked(pad, region, index); });
        // Slots are indexed by the pad's enum value; a slot no listed pad fills stays null.
        m_pads[static_cast<std::size_t>(info.pad)] = widget;
    }
}

CharacterPadWidget *CharacterPadStrip::pad(qarmel::CharPad pad) const
{
    return m_pads[static_cast<std::size_t>(pad)];
}

void CharacterPadStrip::showPads(const qarmel::CharPadsState &state)
{
    for (CharacterPadWidget *widget : m_pads)
        widget->setVisible(qarmel::isPadSeen(state, widget->pad()));
}

void CharacterPadStrip::setCapsLamp(bool on)
{
    for (CharacterPadWidget *widget : m_pads)
        widget->setCapsLamp(on);
}

void CharacterPadStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(theme::kStripEdge, 1));
    painter.setBrush(theme::kStrip);
    // The half-pixel inset puts the 1-pixel edge on whole pixels, so it is drawn sharp and not cut
    // off at the widget's border.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
}
