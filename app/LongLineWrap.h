// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringView>
#include <QTextCursor>

class QPlainTextEdit;

// Chooses how a text area wraps its lines so that no line costs more than one pass to lay out.
// Word wrap looks from each row's start to the end of the line for a break, so a long line with
// none (a list or a sum written without spaces) costs the square of its length: a 1 MB line takes
// minutes. A document that holds a line far longer than any view therefore wraps anywhere; every
// other document keeps word wrap. Each change is checked only where it touched the document; the
// switch back to word wrap waits until the edit is done.
class LongLineWrap : public QObject {
public:
    // Lines up to this many characters lay out in a few milliseconds with word wrap, whatever they hold.
    static constexpr int kLongLine = 2000;

    explicit LongLineWrap(QPlainTextEdit &text);

    // Call before the text area takes `text` whole: a long line in it turns on wrapping anywhere
    // before the line is laid out, rather than laying it out a second time after the change.
    void expect(QStringView text);

    bool wrapsAnywhere() const;

private:
    void follow(int position, int removed, int added);
    bool stillHoldsLongLine() const;
    // The remembered long line, or else the first in the document; false when there is none.
    bool findLongLine();
    void wrapAtWordsUnlessLong();
    void wrapAnywhere(bool anywhere);

    QPlainTextEdit &m_text;
    // Within a long line while the document wraps anywhere; edits move it along with the text.
    QTextCursor m_longLine;
};
