// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/AboutDrawings.h"

#include "app/Fonts.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace aboutDrawings {

namespace {

// Colours used by more than one drawing: the screen fill and its ink, the dark casing, the light
// rim and the plain key face.
const QColor kScreen(176, 196, 152);
const QColor kScreenInk(40, 56, 36);
const QColor kGraphite(46, 50, 58);
const QColor kEdge(132, 144, 156);
const QColor kKey(196, 202, 210);

// Keeps the drawing at its own fixed size rather than scaling it to the box. For example, a 16 by
// 16 box at the origin with 27 by 48 gives (-5.5, -16, 27, 48), which overhangs the box on every
// side.
QRectF centred(const QRectF &box, qreal width, qreal height)
{
    return {box.center().x() - width / 2, box.center().y() - height / 2, width, height};
}

// A calculator screen with a sine curve on it, as after a Graph command.
void screen(QPainter &painter, const QRectF &area)
{
    painter.setPen(QPen(kScreenInk, 0.8));
    painter.setBrush(kScreen);
    painter.drawRoundedRect(area, 1.5, 1.5);
    QPainterPath curve;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        // The 25 points run from 2 inside the left edge to 2 inside the right edge in equal steps.
        const qreal x = area.left() + 2 + (area.width() - 4) * i / steps;
        // One full sine period spans the width. The amplitude is half the height less 2.5, so the
        // peaks stay 2.5 inside the frame; for a 13-high screen that is 4. The sine is subtracted
        // because screen y grows downwards, so the curve rises first.
        const qreal y = area.center().y() - (area.height() / 2 - 2.5) * std::sin(2 * std::numbers::pi * i / steps);
        // The first point starts the path and every later one extends it with a straight segment.
        if (i == 0)
            curve.moveTo(x, y);
        else
            curve.lineTo(x, y);
    }
    // Without clearing the brush, the open path would be filled as if it were closed.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(curve);
}

// A grid of keys; `accent` colours the last column.
void keys(QPainter &painter, const QRectF &area, int columns, int rows, const QColor &face, const QColor &accent)
{
    // Key size is the area less the gaps between keys, shared equally. For 10 columns across 50,
    // that is (50 - 9 * 1.5) / 10 = 3.65 per key. Columns and rows must each be at least 1, or
    // this divides by zero.
    const qreal gap = 1.5;
    const qreal width = (area.width() - gap * (columns - 1)) / columns;
    const qreal height = (area.height() - gap * (rows - 1)) / rows;
    // No outline is drawn, so the gaps between keys show whatever was painted beneath them.
    painter.setPen(Qt::NoPen);
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            // Callers that pass the same colour twice get a uniform grid.
            painter.setBrush(column == columns - 1 ? accent : face);
            painter.drawRoundedRect(
                QRectF(area.left() + column * (width + gap), area.top() + row * (height + gap), width, height), 0.8,
                0.8);
        }
}

// A rimmed disc with a key-coloured centre a third of its radius.
void arrowPad(QPainter &painter, const QPointF &centre, qreal radius)
{
    painter.setPen(QPen(kEdge, 0.8));
    painter.setBrush(QColor(84, 92, 104));
    painter.drawEllipse(centre, radius, radius);
    painter.setBrush(kKey);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(centre, radius / 3, radius / 3);
}

} // namespace

// The body is a fixed 34 by 45 centred in the box, shaded diagonally from light to darker.
void pocketCalculator(QPainter &painter, const QRectF &box)
{
    const QRectF body = centred(box, 34, 45);
    QLinearGradient shine(body.topLeft(), body.bottomRight());
    shine.setColorAt(0, QColor(236, 239, 242));
    shine.setColorAt(1, QColor(188, 194, 202));
    painter.setPen(QPen(QColor(110, 120, 132), 1));
    painter.setBrush(shine);
    painter.drawRoundedRect(body, 4, 4);

    // The bottom is pulled up to 15 below the body's top, so the display is 11 high with a 4 inset
    // on the other three sides.
    const QRectF display = body.adjusted(4, 4, -4, -body.height() + 15);
    painter.setBrush(kScreen);
    painter.setPen(QPen(kScreenInk, 0.8));
    painter.drawRect(display);
    QFont digits(fonts::kProgram);
    digits.setPixelSize(8);
    digits.setBold(true);
    painter.setFont(digits);
    // The digits are right-aligned with a 2 margin, as on a calculator display.
    painter.drawText(display.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("3.14"));

    // The keypad starts 19 below the body's top, 4 under the display, and fills the rest with a 4
    // by 4 grid whose last column takes the accent.
    keys(painter, body.adjusted(4, 19, -4, -4), 4, 4, QColor(92, 100, 112), QColor(232, 138, 58));
}

// The body is a fixed 27 by 48 centred in the box.
void ti89(QPainter &painter, const QRectF &box)
{
    const QRectF body = centred(box, 27, 48);
    QPainterPath outline;
    // Upper corners are rounded with radius 5 by quadratic curves. The sides run straight to 30
    // below the top, and the lower part narrows to a rounded point at the bottom centre.
    outline.moveTo(body.left() + 5, body.top());
    outline.lineTo(body.right() - 5, body.top());
    outline.quadTo(body.right(), body.top(), body.right(), body.top() + 5);
    outline.lineTo(body.right(), body.top() + 30);
    outline.quadTo(body.right(), body.bottom(), body.center().x(), body.bottom());
    outline.quadTo(body.left(), body.bottom(), body.left(), body.top() + 30);
    outline.lineTo(body.left(), body.top() + 5);
    outline.quadTo(body.left(), body.top(), body.left() + 5, body.top());
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kGraphite);
    painter.drawPath(outline);

    // The screen is inset 3.5 from the top and sides and is 13 high.
    screen(painter, QRectF(body.left() + 3.5, body.top() + 3.5, body.width() - 7, 13));
    // A single row of five thin keys, 2.5 high, under the screen; both colours are the same, so
    // the row is uniform.
    keys(painter, QRectF(body.left() + 4, body.top() + 19, body.width() - 8, 2.5), 5, 1, QColor(120, 170, 214),
         QColor(120, 170, 214));
    // The pad sits 7 in from the right edge, beside the 2 by 2 block drawn next.
    arrowPad(painter, QPointF(body.right() - 7, body.top() + 27), 3.5);
    // A 2 by 2 block at the left whose right column takes the second colour.
    keys(painter, QRectF(body.left() + 4, body.top() + 24, 10, 6), 2, 2, QColor(230, 200, 80), QColor(110, 190, 120));
    // The main keypad, 4 by 3, from 33 below the top down to 5 above the bottom.
    keys(painter, QRectF(body.left() + 5, body.top() + 33, body.width() - 10, 10), 4, 3, kKey, kKey);
}

// A fixed 60 by 38 body, wider than tall, with corner radius 6.
void ti92Plus(QPainter &painter, const QRectF &box)
{
    const QRectF body = centred(box, 60, 38);
    painter.setPen(QPen(kEdge, 1));
    painter.setBrush(kGraphite);
    painter.drawRoundedRect(body, 6, 6);

    // The screen is 28 wide and centred horizontally, leaving room for keys on the left and the
    // pad on the right.
    screen(painter, QRectF(body.center().x() - 14, body.top() + 3.5, 28, 16));
    // The 2 by 4 block left of the screen, with both colours the same.
    keys(painter, QRectF(body.left() + 4, body.top() + 4, 9, 15), 2, 4, QColor(120, 170, 214), QColor(120, 170, 214));
    // The pad is 9 in from the right edge, level with the screen's middle.
    arrowPad(painter, QPointF(body.right() - 9, body.top() + 11), 5.5);
    // A 10 by 3 keyboard across the lower part, inset 5 at each side.
    keys(painter, QRectF(body.left() + 5, body.top() + 23, body.width() - 10, 11), 10, 3, kKey, kKey);
}

// A pole 12 in from the box's left edge, with a round cap and a knob on top, carrying the cloth.
void emblem(QPainter &painter, const QRectF &box)
{
    const QPointF foot(box.left() + 12, box.bottom() - 3);
    const QPointF top(box.left() + 12, box.top() + 4);
    painter.setPen(QPen(QColor(214, 220, 226), 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(foot, top);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 206, 110));
    painter.drawEllipse(top, 2.2, 2.2);

    // A cloth waving to the right: two parallel curves joined at the pole and at the free end.
    const qreal left = top.x() + 1, right = box.right() - 4, upper = top.y() + 2, height = 26;
    // The cloth starts 1 right of the pole and 2 below its top, and is 26 high.
    QPainterPath cloth;
    cloth.moveTo(left, upper);
    // The control points lie 5 above and then 6 below the line, so the edge dips and swells once
    // before reaching the free end.
    cloth.cubicTo(left + 16, upper - 5, left + 30, upper + 6, right, upper);
    cloth.lineTo(right, upper + height);
    // The lower edge repeats the upper wave 26 lower and is traced back towards the pole so the
    // outline closes.
    cloth.cubicTo(left + 30, upper + height + 6, left + 16, upper + height - 5, left, upper + height);
    cloth.closeSubpath();

    // Saving the state keeps the clip to the stripes only; the outline and badge drawn after the
    // restore are not clipped.
    painter.save();
    painter.setClipPath(cloth);
    // Three horizontal stripes, with the light one in the middle.
    const QColor stripes[] = {QColor(59, 110, 165), QColor(236, 240, 244), QColor(59, 110, 165)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(stripes[i]);
        // The stripes cover a band of height + 12 = 38, from 6 above the cloth's top to 6 below
        // its bottom, which is 12.67 each. This covers the wave's bulges past the straight edges.
        // The extra 0.5 overlaps neighbouring stripes so no seam shows.
        painter.drawRect(QRectF(left, upper - 6 + i * (height + 12) / 3, right - left, (height + 12) / 3 + 0.5));
    }
    painter.restore();
    // The outline is stroked over the clipped stripes, unclipped, so the whole line shows.
    painter.setPen(QPen(QColor(28, 40, 54), 0.8));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(cloth);

    // The badge sits at the cloth's horizontal middle, half a pixel below its vertical middle.
    const QPointF badge((left + right) / 2, upper + height / 2 + 0.5);
    painter.setBrush(QColor(255, 206, 110));
    painter.drawEllipse(badge, 7.5, 7.5);
    QFont letter(fonts::kWelcome);
    letter.setPixelSize(11);
    letter.setBold(true);
    painter.setFont(letter);
    painter.setPen(QColor(28, 40, 54));
    // The letter is centred in a 16 by 16 square around the badge.
    painter.drawText(QRectF(badge.x() - 8, badge.y() - 8, 16, 16), Qt::AlignCenter, QStringLiteral("Q"));
}

void communityBanner(QPainter &painter, const QRectF &box, const QString &siteName)
{
    QLinearGradient lcd(box.topLeft(), box.topRight());
    lcd.setColorAt(0, QColor(196, 212, 166));
    lcd.setColorAt(1, QColor(156, 176, 128));
    painter.setPen(QPen(QColor(30, 40, 32), 1.5));
    painter.setBrush(lcd);
    painter.drawRoundedRect(box, 8, 8);
    painter.setPen(QPen(QColor(255, 255, 255, 90), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(box.adjusted(3, 3, -3, -3), 6, 6);

    // Read from the bottom up, as on the spine of a book.
    painter.save();
    // After turning -90 degrees about the centre, local x points up and local y points right, so
    // text reads from the bottom upwards.
    painter.translate(box.center());
    painter.rotate(-90);
    // The box with width and height swapped, centred on the origin, so in the turned frame it
    // covers the same area as the box.
    const QRectF along(-box.height() / 2, -box.width() / 2, box.height(), box.width());
    QFont address(fonts::kProgram);
    address.setPixelSize(17);
    address.setBold(true);
    painter.setFont(address);
    painter.setPen(kScreenInk);
    // The band from 6 to 24 short of the box's sides centres the address 9 left of the middle. The
    // caption's band, from 30 to 6 short, centres it 12 right of the middle.
    painter.drawText(along.adjusted(0, 6, 0, -24), Qt::AlignCenter, QStringLiteral("www.") + siteName);
    QFont caption(fonts::kSmall);
    caption.setPixelSize(10);
    painter.setFont(caption);
    painter.drawText(along.adjusted(0, 30, 0, -6), Qt::AlignCenter, QStringLiteral("the calculator community"));
    // Restores the transform and font so the turn does not reach drawings made after the banner.
    painter.restore();
}

} // namespace aboutDrawings
