// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/OneLineChangeLayout.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// All of the text, from above its top margin: what Qt's plain layout repaints when a line takes
// more or fewer rows, and what the gutter takes for a repaint of the whole view.
const QRectF kEverything(0, 0, 1e9, 1e9);

} // namespace

OneLineChangeLayout::OneLineChangeLayout(QTextDocument *document)
    : QPlainTextDocumentLayout(document), m_blockCount(document->blockCount())
{
}

void OneLineChangeLayout::install(QPlainTextEdit &text)
{
    QTextDocument *document = text.document();
    document->setDocumentLayout(new OneLineChangeLayout(document));
    // The text area keeps its own pointer to its document's layout, renewed only here.
    text.setDocument(document);
}

void OneLineChangeLayout::documentChanged(int from, int removed, int added)
{
    // An edit that coloured lines while it was being reported has already been passed on.
    if (from < 0)
        return;
    const QTextDocument *doc = document();
    const int blockCount = doc->blockCount();
    const bool sameLines = blockCount == m_blockCount;
    m_blockCount = blockCount;
    // With as many lines as before, a change whose new text lies within one line changed only that line.
    const QTextBlock block = doc->findBlock(from);
    if (!sameLines || block != doc->findBlock(from + std::max(added, 1) - 1)) {
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        return;
    }
    // The rows of a line next to it were laid out at the text area's present width, for a new
    // width takes every line's rows away; without such a line, or without wrapping, where the
    // widest width sets the scroll bar, Qt's plain layout does the work.
    const QTextLine pattern = laidOutRow(block);
    if (!pattern.isValid() || doc->defaultTextOption().wrapMode() == QTextOption::NoWrap) {
        QPlainTextDocumentLayout::documentChanged(from, 0, std::max(added, 1));
        return;
    }
    // The rows the line took before, which its changed text has taken away from its layout.
    const int oldRows = block.lineCount();
    layOut(block, pattern.width(), pattern.position().x());
    if (block.lineCount() == oldRows)
        emit updateBlock(block);
    else
        emit update(kEverything.adjusted(0, -doc->documentMargin(), 0, 0));
}

QTextLine OneLineChangeLayout::laidOutRow(const QTextBlock &block)
{
    for (const QTextBlock &near : {block.previous(), block.next()}) {
        if (near.isValid() && near.layout()->lineCount() > 0)
            return near.layout()->lineAt(0);
    }
    return {};
}

void OneLineChangeLayout::layOut(QTextBlock block, qreal room, qreal left)
{
    QTextLayout *layout = block.layout();
    qreal height = 0;
    layout->setTextOption(document()->defaultTextOption());
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(room);
        line.setPosition(QPointF(left, height));
        height += line.height();
        if (line.leading() < 0)
            height += std::ceil(line.leading());
    }
    layout->endLayout();
    const int lineCount = document()->lineCount();
    block.setLineCount(block.isVisible() ? layout->lineCount() : 0);
    if (document()->lineCount() != lineCount)
        emit documentSizeChanged(documentSize());
}
