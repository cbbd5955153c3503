// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ProgramTextArea;

// The line numbers at the left of the program text, with a mark on each line the checker found a
// problem on (red for an error, amber for a warning) and the caret's line number darker.
class LineNumberGutter : public QWidget {
    Q_OBJECT

public:
    explicit LineNumberGutter(ProgramTextArea &txt);

    // Shows or hides the gutter and the room the text leaves for it.
    void setShown(bool shown);
    int widthNeeded() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int widthFor(int lineCount) const;
    void updateWidth();
    void placeBesideText();
    void followText(const QRect &rect, int dy);
    void followCaret();

    ProgramTextArea &m_txt;
    bool m_shown = false;
    // The line whose number is drawn darker.
    int m_caretLine = -1;
};
