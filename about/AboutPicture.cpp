// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutPicture.h"

#include "about/AboutDrawings.h"
#include "about/AboutPages.h"
#include "about/OpenWebLink.h"
#include "about/PictureRegion.h"
#include "app/ErrorReporting.h"
#include "app/Fonts.h"
#include "app/TextConversion.h"
#include "core/about/WebAddresses.h"

#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace {

// Main text ink, quieter secondary ink, heading ink and the fill of the website button.
const QColor kInk(236, 241, 246);
const QColor kQuietInk(196, 210, 222);
const QColor kHeadingInk(255, 206, 110);
const QColor kLinkFill(59, 110, 165);
// A column starting at x 96, right of the small-picture panel (5 to 84), that holds the title and
// the page text.
constexpr QRectF kTextColumn(96, 0, 300, 293);
// Page text starts at 116 and the footer at 268; the lines are laid out between the two.
constexpr qreal kPageTop = 116;
constexpr qreal kFooterTop = 268;

// Turns the region's fields into a widget rectangle.
QRect placeOf(const qarmel::AboutRegion &region)
{
    return {region.x, region.y, region.width, region.height};
}

// Sizes are in points, unlike the pixel sizes used in the drawings.
QFont faceOf(const QString &family, qreal pointSize, bool bold = false)
{
    QFont result(family);
    result.setPointSizeF(pointSize);
    result.setBold(bold);
    return result;
}

// Label(0) to Label(3), in the order of the regions that lie over them.
using Drawing = void (*)(QPainter &, const QRectF &);
// The order must match the first four entries of aboutRegions(), because paintFrame pairs them by
// index.
constexpr std::array<Drawing, 4> kSmallPictures{&aboutDrawings::pocketCalculator, &aboutDrawings::ti89,
                                                &aboutDrawings::ti92Plus, &aboutDrawings::emblem};

} // namespace

AboutPicture::AboutPicture(qarmel::AboutPage page, LinkOpener &links, MessageBoxes &messages, QWidget *parent)
    : QWidget(parent), m_page(page)
{
    setObjectName(QStringLiteral("PicStart"));
    setFixedSize(kSize);
    const AboutPageText pageText = aboutPageText(page);
    setAccessibleName(QStringLiteral("Qarmel TI Program Editor"));
    // The heading and lines are joined one per line for screen readers; the footer is left out.
    setAccessibleDescription(pageText.heading + QLatin1Char('\n') + pageText.lines.join(QLatin1Char('\n')));
    addRegions(links, messages);
}

// Every region gets its PictureRegion child whether or not it is a link. Only on pages where
// followsLinks holds are link clicks connected.
void AboutPicture::addRegions(LinkOpener &links, MessageBoxes &messages)
{
    const bool follows = qarmel::followsLinks(m_page);
    for (const qarmel::AboutRegion &region : qarmel::aboutRegions()) {
        const bool isLink = region.link != qarmel::RegionLink::None;
        auto *area = new PictureRegion(fromUtf8(region.name), placeOf(region), fromUtf8(region.tooltip), isLink, this);
        if (isLink && follows) {
            const QString address = fromUtf8(qarmel::linkAddress(region.link));
            // links and messages are captured by reference, so they must outlive this widget. The
            // address is copied into the lambda, and the open runs inside guarded with messages.
            connect(area, &PictureRegion::clicked, this,
                    [&links, &messages, address] { guarded(messages, [&] { OpenWebLink(links, address); }); });
        }
    }
}

// The frame is painted first as the background; the title, invitation and page text go over it.
void AboutPicture::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintFrame(painter);
    paintTitle(painter);
    paintInvitation(painter);
    paintPageText(painter);
}

void AboutPicture::paintFrame(QPainter &painter) const
{
    // Vertical gradient, darker at the top.
    QLinearGradient sky(0, 0, 0, height());
    sky.setColorAt(0, QColor(40, 50, 61));
    sky.setColorAt(1, QColor(92, 106, 117));
    painter.fillRect(rect(), sky);
    painter.setPen(QPen(QColor(150, 168, 184), 1.5));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 20));
    // Translucent panel behind the small pictures, under the spaced title.
    painter.drawRoundedRect(QRectF(5, 38, 79, 247), 8, 8);
    painter.setFont(faceOf(fonts::kSmall, 8, true));
    painter.setPen(kQuietInk);
    painter.drawText(QRectF(5, 12, 79, 20), Qt::AlignCenter, QStringLiteral("Q A R M E L"));

    const auto regions = qarmel::aboutRegions();
    // Each picture gets a translucent frame 2 larger than its region, then is drawn into the
    // region's own box. aboutRegions() must hold at least four entries.
    for (std::size_t i = 0; i < kSmallPictures.size(); ++i) {
        const QRectF box = placeOf(regions[i]);
        painter.setPen(QPen(QColor(255, 255, 255, 45), 1));
        painter.setBrush(QColor(0, 0, 0, 45));
        painter.drawRoundedRect(box.adjusted(-2, -2, 2, 2), 6, 6);
        kSmallPictures[i](painter, box);
    }
    // The banner fills the community link region and shows the site name.
    aboutDrawings::communityBanner(painter, placeOf(qarmel::linkRegion(qarmel::RegionLink::CommunityWebSite)),
                                   fromUtf8(qarmel::kCommunitySiteName));
}

void AboutPicture::paintTitle(QPainter &painter) const
{
    painter.setPen(kInk);
    painter.setFont(faceOf(fonts::kWelcome, 22, true));
    // Title 8 below the top, subtitle 48 below, and a faint divider at y 76 across the column.
    painter.drawText(kTextColumn.adjusted(0, 8, 0, 0), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Qarmel"));
    painter.setPen(kQuietInk);
    painter.setFont(faceOf(fonts::kSmall, 9));
    painter.drawText(kTextColumn.adjusted(0, 48, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("TI-89 and TI-92 Plus program editor"));
    painter.setPen(QPen(QColor(255, 255, 255, 60), 1));
    painter.drawLine(QPointF(kTextColumn.left(), 76), QPointF(kTextColumn.right(), 76));
}

void AboutPicture::paintInvitation(QPainter &painter) const
{
    // The button is drawn in the author link region, so it lies under that clickable area.
    const QRectF link = placeOf(qarmel::linkRegion(qarmel::RegionLink::AuthorWebSite));
    painter.setPen(kQuietInk);
    painter.setFont(faceOf(fonts::kSmall, 8));
    // The label ends 6 before the button and is vertically centred on it.
    painter.drawText(QRectF(kTextColumn.left(), link.top(), link.left() - kTextColumn.left() - 6, link.height()),
                     Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("News and help:"));
    painter.setPen(Qt::NoPen);
    painter.setBrush(kLinkFill);
    // A corner radius of half the height gives a pill shape.
    painter.drawRoundedRect(link, link.height() / 2, link.height() / 2);
    painter.setPen(Qt::white);
    painter.setFont(faceOf(fonts::kSmall, 7.5, true));
    painter.drawText(link, Qt::AlignCenter, QStringLiteral("Visit our website"));
}

void AboutPicture::paintPageText(QPainter &painter) const
{
    const AboutPageText page = aboutPageText(m_page);
    painter.setPen(kHeadingInk);
    painter.setFont(faceOf(fonts::kSmall, 9.5, true));
    painter.drawText(kTextColumn.adjusted(0, kPageTop, 0, 0), Qt::AlignLeft | Qt::AlignTop, page.heading);

    // Only the splash lists its lines as bullets; the other pages show paragraphs.
    const bool bullets = m_page == qarmel::AboutPage::Splash;
    painter.setPen(kInk);
    painter.setFont(faceOf(fonts::kSmall, 8));
    // The first line starts 21 below the heading.
    qreal top = kPageTop + 21;
    for (const QString &line : page.lines) {
        const qreal indent = bullets ? 10 : 0;
        // A bullet line is indented 10 for its mark. The space reaches down to the footer's top,
        // and lines wrap at the column width.
        const QRectF space(kTextColumn.left() + indent, top, kTextColumn.width() - indent, kFooterTop - top);
        if (bullets)
            painter.drawText(QRectF(kTextColumn.left(), top, indent, 14), Qt::AlignLeft | Qt::AlignTop,
                             QStringLiteral("\u2022"));
        QRectF used;
        painter.drawText(space, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line, &used);
        // The next line starts below the height the wrapped text actually used, plus 2 between
        // bullets or 6 between paragraphs. A two-row paragraph therefore advances by two rows plus
        // 6.
        top += used.height() + (bullets ? 2 : 6);
    }

    painter.setPen(kQuietInk);
    QFont footer = faceOf(fonts::kSmall, 8);
    footer.setItalic(true);
    painter.setFont(footer);
    // The footer is centred in an 18-high strip at 268.
    painter.drawText(QRectF(kTextColumn.left(), kFooterTop, kTextColumn.width(), 18), Qt::AlignCenter, page.footer);
}
