// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileIcons.h"

#include "app/Theme.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include <array>
#include <initializer_list>

namespace {

// Drawn on a grid of 32 units and kept at twice the button's size, so the picture stays sharp on
// screens that scale by two.
constexpr int kGrid = 32;
constexpr int kPixels = 64;

// One filled outline of a picture, its corners on the 32-unit grid.
struct Shape {
    const QColor &fill;
    std::initializer_list<QPointF> corners;
};

void draw(QPainter &painter, std::initializer_list<Shape> shapes)
{
    for (const Shape &shape : shapes) {
        painter.setBrush(shape.fill);
        painter.drawPolygon(QPolygonF(QList<QPointF>(shape.corners)));
    }
}

void drawSheet(QPainter &painter)
{
    draw(painter, {{theme::kSheet, {{7, 3}, {19, 3}, {26, 10}, {26, 29}, {7, 29}}},
                   {theme::kSheetFold, {{19, 3}, {19, 10}, {26, 10}}}});
}

void drawFolder(QPainter &painter)
{
    draw(painter, {{theme::kFolderBack, {{3, 7}, {12, 7}, {14, 10}, {27, 10}, {27, 26}, {3, 26}}},
                   {theme::kFolderFront, {{3, 26}, {8, 14}, {30, 14}, {27, 26}}}});
}

void drawDisk(QPainter &painter)
{
    draw(painter, {{theme::kDisk, {{4, 4}, {24, 4}, {28, 8}, {28, 28}, {4, 28}}},
                   {theme::kDiskShutter, {{9, 4}, {22, 4}, {22, 12}, {9, 12}}},
                   {theme::kDisk, {{17, 6}, {20, 6}, {20, 10}, {17, 10}}},
                   {theme::kDiskLabel, {{8, 16}, {24, 16}, {24, 28}, {8, 28}}}});
}

constexpr std::array kDrawings{&drawSheet, &drawFolder, &drawDisk};

} // namespace

QIcon fileIcon(FileIcon icon)
{
    QPixmap picture(kPixels, kPixels);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(kPixels) / kGrid, qreal(kPixels) / kGrid);
    painter.setPen(QPen(theme::kPictureOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    kDrawings[static_cast<std::size_t>(icon)](painter);
    painter.end();
    return QIcon(picture);
}
