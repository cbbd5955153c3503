// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LongLineWrap.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTimer>

namespace {

// Watches the text area's document and switches its wrap mode. follow checks only the blocks an
// edit touched, and at the first one longer than kLongLine it turns on wrapping anywhere and
// remembers that line in a cursor. While the area wraps anywhere, each edit looks for a long line,
// first the remembered one and then the whole document. Only when none is left does a zero-delay
// timer switch back to word wrap, and it checks again first.
bool isLong(const QTextBlock &block)
{
    // A block's length counts its line break.
    return block.length() - 1 > LongLineWrap::kLongLine;
}

} // namespace

LongLineWrap::LongLineWrap(QPlainTextEdit &text) : QObject(&text), m_text(text), m_longLine(text.document())
{
    connect(text.document(), &QTextDocument::contentsChange, this, &LongLineWrap::follow);
}

bool LongLineWrap::wrapsAnywhere() const
{
    return m_text.wordWrapMode() == QTextOption::WrapAnywhere;
}

void LongLineWrap::expect(QStringView text)
{
    if (wrapsAnywhere())
        return;
    qsizetype start = 0;
    // The loop runs up to start == size so the last line is measured too: "ab\n" checks "ab" and
    // then the empty tail.
    while (start <= text.size()) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (end - start > kLongLine) {
            wrapAnywhere(true);
            return;
        }
        start = end + 1;
    }
}

void LongLineWrap::follow(int position, int /*removed*/, int added)
{
    if (wrapsAnywhere()) {
        // Back to word wrap only once the edit is done: replacing the whole text passes through
        // an empty document and lays the new text out before it reports the insertion.
        if (!findLongLine())
            QTimer::singleShot(0, this, &LongLineWrap::wrapAtWordsUnlessLong);
        return;
    }
    const QTextDocument *doc = m_text.document();
    const int end = position + added;
    // Walks from the block holding the edit's start to the block holding its end; a line joined up
    // by a deletion is the block at position, so it is checked as well.
    for (QTextBlock block = doc->findBlock(position); block.isValid() && block.position() <= end;
         block = block.next()) {
        if (isLong(block)) {
            m_longLine.setPosition(block.position());
            wrapAnywhere(true);
            return;
        }
    }
}

bool LongLineWrap::stillHoldsLongLine() const
{
    return isLong(m_longLine.block());
}

bool LongLineWrap::findLongLine()
{
    if (stillHoldsLongLine())
        return true;
    for (QTextBlock block = m_text.document()->begin(); block.isValid(); block = block.next()) {
        if (isLong(block)) {
            m_longLine.setPosition(block.position());
            return true;
        }
    }
    return false;
}

void LongLineWrap::wrapAtWordsUnlessLong()
{
    if (wrapsAnywhere() && !findLongLine())
        wrapAnywhere(false);
}

void LongLineWrap::wrapAnywhere(bool anywhere)
{
    m_text.setWordWrapMode(anywhere ? QTextOption::WrapAnywhere : QTextOption::WrapAtWordBoundaryOrAnywhere);
}
