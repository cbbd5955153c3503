// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MarkedRows.h"

#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

QList<QRect> markedRows(const QTextBlock &block, const QRectF &blockRect, int from, int to)
{
    QList<QRect> rows;
    const QTextLayout *layout = block.layout();
    // A block with no layout yet has no rows to mark, so the list comes back empty.
    if (!layout)
        return rows;
    const int count = layout->lineCount();
    for (int i = 0; i < count; ++i) {
        const QTextLine row = layout->lineAt(i);
        // The last row also holds the block's end, where a mark may reach.
        const int rowEnd = row.textStart() + row.textLength() + (i == count - 1 ? 1 : 0);
        // Example: a row holds positions 0 to 9 and is not the last row, so rowEnd is 10. A mark
        // from 10 to 12 then skips it. As the last row, rowEnd would be 11 and the row would be
        // kept.
        if (row.textStart() > to || rowEnd <= from)
            continue;
        QRectF rowRect = row.naturalTextRect().translated(blockRect.topLeft());
        // Rounding the bottom up lets a row with a fractional height cover the pixel it partly
        // reaches.
        rowRect.setBottom(std::ceil(rowRect.bottom()));
        const bool startsInRow = row.textStart() <= from;
        const bool endsInRow = to < rowEnd;
        if (row.textLength() == 0 || !(startsInRow || endsInRow)) {
            // A whole row is filled as it lies, to the pixels whose centres it holds.
            rows.append(QRect(QPoint(qRound(rowRect.left()), qRound(rowRect.top())),
                              QPoint(qRound(rowRect.right()) - 1, qRound(rowRect.bottom()) - 1)));
            continue;
        }
        const int start = std::max(from, row.textStart());
        const int end = std::min(to, row.textStart() + row.textLength());
        // A mark that only touches the row's end, such as the block-end position, leaves no
        // characters to fill.
        if (start >= end)
            continue;
        const qreal left = row.cursorToX(start);
        const QRectF marked(blockRect.left() + left, blockRect.top() + row.y(), row.cursorToX(end) - left,
                            row.height());
        // Intersecting with the row rectangle keeps the fill inside the row's text. toAlignedRect
        // then widens it outward to whole pixels.
        rows.append((rowRect & marked).toAlignedRect());
    }
    return rows;
}
