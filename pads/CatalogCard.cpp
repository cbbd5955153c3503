// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/CatalogCard.h"

#include "app/CloseMark.h"
#include "app/TextConversion.h"
#include "app/Theme.h"
#include "core/pads/CatalogStack.h"
#include "pads/CommandCaption.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {

using qarmel::CatalogPanel;

struct CardNames {
    CatalogPanel panel;
    const char *card;
    const char *labelArray;
};

constexpr CardNames kNames[] = {
    {CatalogPanel::Algebra, "PicAlgebra", "LBLAlgebra"}, {CatalogPanel::Calculus, "PicCalculus", "LBLCalculus"},
    {CatalogPanel::List, "PicList", "LBLList"},          {CatalogPanel::Matrix, "PicMatrix", "LblMatrix"},
    {CatalogPanel::Number, "PicNumber", "LBLNumber"},
};

// Finds the panel's row in kNames by a linear search. Every panel that gets a card needs a row
// there, because the found element is dereferenced as is.
const CardNames &namesOf(CatalogPanel panel)
{
    return *std::ranges::find(kNames, panel, &CardNames::panel);
}

// Left and right margin of each caption, so a caption is the card's width less 6 pixels.
constexpr int kCaptionInset = 3;

// A 14-pixel square whose right edge sits 5 pixels from the card's right edge (19 − 14) and 5
// pixels below the top. paintEvent draws the mark one pixel inside it.
QRect closeMarkRect(int cardWidth)
{
    return {cardWidth - 19, 5, 14, 14};
}

} // namespace

// The title is the panel's title converted to display text; it also serves as the accessible name
// and fills the tooltip.
CatalogCard::CatalogCard(CatalogPanel panel, QWidget *parent)
    : QFrame(parent), m_panel(panel), m_title(shownText(qarmel::catalogPanel(panel).title))
{
    setObjectName(QString::fromLatin1(namesOf(panel).card));
    setAccessibleName(m_title);
    setToolTip(tr("%1 functions").arg(m_title));
    setCursor(Qt::PointingHandCursor);
    setFixedSize(qarmel::kCatalogPanelWidth, qarmel::kCatalogPanelHeight);

    const auto commands = qarmel::catalogPanel(panel).commands;
    // Captions stack in one column, starting 2 pixels below the title band, each one catalog row
    // high. For example, the caption with i = 2 starts at band height + 2 + 2 × row height.
    int top = qarmel::kCatalogTitleBandHeight + 2;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        auto *caption = new CommandCaption(commands[i], this);
        // The index in the object name is the command's index in the panel, as in LBLAlgebra(2).
        caption->setObjectName(labelName(QString::fromLatin1(namesOf(panel).labelArray), static_cast<int>(i)));
        caption->setGeometry(kCaptionInset, top, width() - 2 * kCaptionInset, theme::kCatalogRowHeight);
        top += theme::kCatalogRowHeight;
        // The click is passed on with the command itself, not its index, so the runner needs no
        // lookup in the panel.
        connect(caption, &QAbstractButton::clicked, this,
                [this, &command = commands[i]] { emit commandClicked(command); });
    }
}

void CatalogCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), theme::kCard);

    const QRect band(0, 0, width(), qarmel::kCatalogTitleBandHeight);
    QLinearGradient shade(band.topLeft(), band.bottomLeft());
    shade.setColorAt(0, theme::kBandTop);
    shade.setColorAt(1, theme::kBandBottom);
    painter.fillRect(band, shade);

    painter.setFont(theme::headingFont());
    painter.setPen(theme::kBandInk);
    // The title keeps 7 pixels from the left and 22 from the right. That keeps it clear of the
    // close mark, which starts 19 pixels from the right edge.
    painter.drawText(band.adjusted(7, 0, -22, 0), Qt::AlignLeft | Qt::AlignVCenter, m_title);

    drawCloseMark(painter, QRectF(closeMarkRect(width())).adjusted(1, 1, -1, -1), 1.2);

    painter.setPen(theme::kInk);
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel antialiased border on pixel centres, so it falls
    // wholly inside the card.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}

// Captions are buttons and accept their own presses. So this handler sees presses on the band and
// on empty card area, and any left press there asks for the front.
void CatalogCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit bandClicked(m_panel);
    QFrame::mousePressEvent(event);
}
