// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ProgramTextArea;
class QKeyEvent;
class QTextBlock;
class QTextCursor;

// Tab and Shift+Tab as in a code editor: with a selection they indent or outdent its lines by
// one level as one undo step; without one, Tab types spaces to the next indentation stop and
// Shift+Tab outdents the caret's line. Ctrl+Tab and Ctrl+Shift+Tab move the focus, as Tab does in
// a read-only text.
class TabIndentation : public QObject {
    Q_OBJECT

public:
    TabIndentation(ProgramTextArea &txt, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void indentAtCaret();
    void shiftLines(bool inwards);
    void shiftLine(QTextCursor &edit, const QTextBlock &line, bool inwards);
    void moveFocus(bool forwards);

    ProgramTextArea &m_txt;
    bool m_forwarding = false;
};
