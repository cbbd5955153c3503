// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFrame>

class ProgramTextArea;
class QLineEdit;

// A field over the top of the program text that takes a line number: Enter moves the caret to the
// start of that line (the last line for a larger number), Escape or leaving the field closes it.
class GoToLineBar : public QFrame {
    Q_OBJECT

public:
    GoToLineBar(ProgramTextArea &txt, QWidget &window);

    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void goToTypedLine();
    void dismiss();

    ProgramTextArea &m_txt;
    QWidget &m_window;
    QLineEdit *m_field;
};
