#include "app/FileIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <array>

namespace {

// Drawn on a grid of 32 units and kept at twice the button's size, so the picture stays sharp on
// screens that scale by two.
constexpr int kGrid = 32;
constexpr int kPixels = 64;

const QColor kOutline(70, 78, 88);
const QColor kSheet(252, 252, 250);
const QColor kFold(214, 220, 226);
const QColor kFolderBack(214, 150, 40);
const QColor kFolderFront(246, 192, 74);
const QColor kDisk(52, 96, 160);
const QColor kLabel(240, 243, 246);
const QColor kShutter(186, 194, 204);

void drawSheet(QPainter &painter)
{
    QPainterPath sheet;
    sheet.moveTo(7, 3);
    sheet.lineTo(19, 3);
    sheet.lineTo(26, 10);
    sheet.lineTo(26, 29);
    sheet.lineTo(7, 29);
    sheet.closeSubpath();
    painter.setBrush(kSheet);
    painter.drawPath(sheet);
    QPainterPath fold;
    fold.moveTo(19, 3);
    fold.lineTo(19, 10);
    fold.lineTo(26, 10);
    fold.closeSubpath();
    painter.setBrush(kFold);
    painter.drawPath(fold);
}

void drawFolder(QPainter &painter)
{
    QPainterPath back;
    back.moveTo(3, 7);
    back.lineTo(12, 7);
    back.lineTo(14, 10);
    back.lineTo(27, 10);
    back.lineTo(27, 26);
    back.lineTo(3, 26);
    back.closeSubpath();
    painter.setBrush(kFolderBack);
    painter.drawPath(back);
    QPainterPath front;
    front.moveTo(3, 26);
    front.lineTo(8, 14);
    front.lineTo(30, 14);
    front.lineTo(27, 26);
    front.closeSubpath();
    painter.setBrush(kFolderFront);
    painter.drawPath(front);
}

void drawDisk(QPainter &painter)
{
    QPainterPath disk;
    disk.moveTo(4, 4);
    disk.lineTo(24, 4);
    disk.lineTo(28, 8);
    disk.lineTo(28, 28);
    disk.lineTo(4, 28);
    disk.closeSubpath();
    painter.setBrush(kDisk);
    painter.drawPath(disk);
    painter.setBrush(kShutter);
    painter.drawRect(QRectF(9, 4, 13, 8));
    painter.setBrush(kDisk);
    painter.drawRect(QRectF(17, 6, 3, 4));
    painter.setBrush(kLabel);
    painter.drawRect(QRectF(8, 16, 16, 12));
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
    painter.setPen(QPen(kOutline, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    kDrawings[static_cast<std::size_t>(icon)](painter);
    painter.end();
    return QIcon(picture);
}
