// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

class QPainter;

// The close mark of a title strip (pad panels, catalog cards): a ring with a small cross in its
// middle, in the theme's close-mark colour.
void drawCloseMark(QPainter &painter, const QRectF &ring, qreal penWidth);
