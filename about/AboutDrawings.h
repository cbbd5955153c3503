// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>
#include <QString>

class QPainter;

// The small pictures down the left edge of the about windows and the community banner at the
// right, each drawn to fit the box of the region that lies over it.
namespace aboutDrawings {

void pocketCalculator(QPainter &painter, const QRectF &box);
void ti89(QPainter &painter, const QRectF &box);
void ti92Plus(QPainter &painter, const QRectF &box);
void emblem(QPainter &painter, const QRectF &box);
void communityBanner(QPainter &painter, const QRectF &box, const QString &siteName);

} // namespace aboutDrawings
