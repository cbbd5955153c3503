// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextDocumentLayout>

class QPlainTextEdit;

// The text area's layout, which lays out and repaints only the line a change stays within. Qt's
// plain layout adds a change's removed and added lengths to find its end, so a line's new colours
// (reported as the line removed and added again) seem to reach into the lines below, and a line
// coloured while the document tells of an edit leaves Qt reporting a change at no place at all:
// either repaints the whole view on every key.
class OneLineChangeLayout : public QPlainTextDocumentLayout {
public:
    // Puts a layout of this kind under the text area's document.
    static void install(QPlainTextEdit &text);

    void documentChanged(int from, int removed, int added) override;

private:
    explicit OneLineChangeLayout(QTextDocument *document);

    int m_blockCount = 0;
};
