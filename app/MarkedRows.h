// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QRect>

class QTextBlock;

// The pixels a background mark from `from` to `to` (positions in `block`) covers, one rectangle
// per row of the block, exactly as the text area's own selections fill them: the marked
// characters' extent on the row, widened to whole pixels and kept within the row's text.
// `blockRect` is where the laid-out block lies in the view.
QList<QRect> markedRows(const QTextBlock &block, const QRectF &blockRect, int from, int to);
