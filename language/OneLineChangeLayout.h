// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextDocumentLayout>
#include <QTextCursor>

#include <array>

class QPlainTextEdit;
class QTextBlock;

// The text area's layout, which lays out and repaints only the line a change stays within. Qt's
// plain layout adds a change's removed and added lengths to find its end, so a line's new colours
// (reported as the line removed and added again) seem to reach into the lines below, and a line
// coloured while the document tells of an edit leaves Qt reporting a change at no place at all:
// either repaints the whole view on every key.
// Lines are laid out here rather than by Qt's plain layout, which keeps the widest line's width
// for a horizontal scroll bar that wrapped text never shows: when that line got narrower (it
// wrapped, lost a character, or was split or replaced by pasted lines) Qt went through every line
// of the program for the next widest, and gave each a layout object on the way, a stall and a
// quarter of a gigabyte at 10 MB. Without wrapping, Qt's plain layout does all of it.
class OneLineChangeLayout : public QPlainTextDocumentLayout {
public:
    // Puts a layout of this kind under the text area's document.
    static void install(QPlainTextEdit &text);

    void documentChanged(int from, int removed, int added) override;
    // Lays out a line whose rows a change or a new width took away before it is measured.
    QRectF blockBoundingRect(const QTextBlock &block) const override;

private:
    explicit OneLineChangeLayout(QPlainTextEdit &text);

    bool wraps() const;
    // Lays a line out as Qt's plain layout does, at the text's width, keeping no widest width.
    void layOut(QTextBlock block);
    // Lets the line being edited and the lines beside it keep their shaped glyphs, and the lines
    // that kept them before let them go.
    void keepGlyphsOf(const QTextBlock &block);

    QPlainTextEdit &m_text;
    int m_blockCount = 0;
    // In the lines that keep their glyphs, the edited line in the middle; each follows its line
    // through edits, or goes to a neighbour when the line goes.
    std::array<QTextCursor, 3> m_glyphsKept;
};
