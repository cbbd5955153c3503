// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/OneLineChangeLayout.h"

#include <QPlainTextEdit>
#include <QTextBlock>

#include <algorithm>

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
    if (sameLines && doc->findBlock(from) == doc->findBlock(from + std::max(added, 1) - 1)) {
        QPlainTextDocumentLayout::documentChanged(from, 0, std::max(added, 1));
        return;
    }
    QPlainTextDocumentLayout::documentChanged(from, removed, added);
}
