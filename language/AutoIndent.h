// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <string_view>

class ProgramTextArea;
class QTextBlock;

// Indentation while typing, in spaces: Enter starts the new line at the current line's
// indentation, one level deeper after a line that opens a block; a closing or middle word typed at
// the start of a line (EndIf, Else) moves the line back to its opener's indentation, and back again
// when more letters make it another word (Elsez, EndIfx).
class AutoIndent : public QObject {
    Q_OBJECT

public:
    AutoIndent(ProgramTextArea &txt, QObject *parent);

    void setActive(bool active) { m_active = active; }

    // The indentation of a new line started after `before`, the text left on the line above.
    static int newLineIndentation(std::string_view before);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void startIndentedLine();
    void typeThenAlignClosingWord(QEvent *event);
    void alignClosingWord();
    void setLineIndentation(const QTextBlock &block, int spaces, int wanted);

    // The line a closing word moved, so that the move can be undone while the word is typed on.
    struct MovedLine {
        int line = -1;
        int spacesBefore = 0;
        int spacesAfter = 0;
    };

    ProgramTextArea &m_txt;
    MovedLine m_moved;
    bool m_active = false;
    bool m_forwarding = false;
};
