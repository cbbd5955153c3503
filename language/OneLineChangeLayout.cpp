// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/OneLineChangeLayout.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

// All of the text, from above its top margin: what Qt's plain layout repaints when a line takes
// more or fewer rows, and what the gutter takes for a repaint of the whole view.
const QRectF kEverything(0, 0, 1e9, 1e9);

} // namespace

OneLineChangeLayout::OneLineChangeLayout(QPlainTextEdit &text)
    : QPlainTextDocumentLayout(text.document()), m_text(text), m_blockCount(text.document()->blockCount())
{
}

void OneLineChangeLayout::install(QPlainTextEdit &text)
{
    QTextDocument *document = text.document();
    document->setDocumentLayout(new OneLineChangeLayout(text));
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
    // With as many lines as before, a change whose new text lies within one line changed only
    // that line. Without wrapping, where the widest width sets the scroll bar, Qt's plain layout
    // does the work; for other changes it takes the changed lines' rows away, and they are laid
    // out here when next asked for.
    const QTextBlock block = doc->findBlock(from);
    if (!sameLines || block != doc->findBlock(from + std::max(added, 1) - 1) || !wraps()) {
        QPlainTextDocumentLayout::documentChanged(from, removed, added);
        return;
    }
    // The rows the line took before, which its changed text has taken away from its layout.
    const int oldRows = block.lineCount();
    // Lines coloured as they come into view are laid out once and let their glyphs go.
    if (block == m_text.textCursor().block())
        keepGlyphsOf(block);
    layOut(block);
    if (block.lineCount() == oldRows)
        emit updateBlock(block);
    else
        emit update(kEverything.adjusted(0, -doc->documentMargin(), 0, 0));
}

QRectF OneLineChangeLayout::blockBoundingRect(const QTextBlock &block) const
{
    if (block.isValid() && block.layout()->lineCount() == 0 && wraps())
        const_cast<OneLineChangeLayout *>(this)->layOut(block);
    return QPlainTextDocumentLayout::blockBoundingRect(block);
}

void OneLineChangeLayout::keepGlyphsOf(const QTextBlock &block)
{
    // Qt lets a line's shaped glyphs go once it is laid out or painted, and shapes the line again
    // for the caret, for its paint and for each position asked for: several times a typed key.
    // The line being typed in keeps them, and so do the lines above and below it: Qt repaints a
    // changed line with a pixel more on each side, and so draws them on every key too. Only these
    // three lines keep glyphs, so memory stays as it was.
    const std::array<QTextBlock, 3> lines{block.previous(), block, block.next()};
    const auto keptBlock = [](const QTextCursor &kept) { return kept.isNull() ? QTextBlock() : kept.block(); };
    if (std::ranges::equal(m_glyphsKept, lines, {}, keptBlock))
        return;
    for (const QTextCursor &kept : m_glyphsKept) {
        const QTextBlock before = keptBlock(kept);
        if (!before.isValid() || std::ranges::find(lines, before) != lines.end())
            continue;
        before.layout()->setCacheEnabled(false);
        // Laid out again, it lets its glyphs go.
        if (before.layout()->lineCount() > 0)
            layOut(before);
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        m_glyphsKept[i] = lines[i].isValid() ? QTextCursor(lines[i]) : QTextCursor();
        if (!lines[i].isValid())
            continue;
        lines[i].layout()->setCacheEnabled(true);
        m_glyphsKept[i].setKeepPositionOnInsert(true);
    }
}

bool OneLineChangeLayout::wraps() const
{
    return document()->defaultTextOption().wrapMode() != QTextOption::NoWrap;
}

void OneLineChangeLayout::layOut(QTextBlock block)
{
    const qreal margin = document()->documentMargin();
    // The text area gives its layout the width of its page whenever that changes; a page without
    // width leaves the rows unbounded, as in Qt's layout.
    const int page = m_text.viewport()->width();
    const qreal room = (page > 0 ? qreal(page) : qreal(INT_MAX)) - 2 * margin;
    QTextLayout *layout = block.layout();
    qreal height = 0;
    layout->setTextOption(document()->defaultTextOption());
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(room);
        line.setPosition(QPointF(margin, height));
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
