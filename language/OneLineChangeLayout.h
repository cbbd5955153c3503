// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;
class QTextBlock;
class QTextLine;

// The text area's layout, which lays out and repaints only the line a change stays within. Qt's
// plain layout adds a change's removed and added lengths to find its end, so a line's new colours
// (reported as the line removed and added again) seem to reach into the lines below, and a line
// coloured while the document tells of an edit leaves Qt reporting a change at no place at all:
// either repaints the whole view on every key.
// The changed line is laid out here rather than by Qt's plain layout, which keeps the widest
// line's width for a horizontal scroll bar that wrapped text never shows: when that line got
// narrower (it wrapped, or lost a character) Qt went through every line of the program for the
// next widest, and gave each a layout object on the way, a stall and a quarter of a gigabyte at
// 10 MB.
class OneLineChangeLayout : public QPlainTextDocumentLayout {
public:
    // Puts a layout of this kind under the text area's document.
    static void install(QPlainTextEdit &text);

    void documentChanged(int from, int removed, int added) override;

private:
    explicit OneLineChangeLayout(QTextDocument *document);

    // Lays a line out as Qt's plain layout does, in rows `room` wide starting at `left`, keeping
    // no widest width.
    void layOut(QTextBlock block, qreal room, qreal left);
    // A row of a line next to `block` that is laid out, if any.
    static QTextLine laidOutRow(const QTextBlock &block);

    int m_blockCount = 0;
};
