// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/SearchableCommands.h"

#include <QFrame>

#include <vector>

class FrmMain;
class PadCommandRunner;
class QLineEdit;
class QTreeWidget;

// A field over the program text where typing part of a command's name lists the matching pad and
// catalog commands and built-ins, each with its kind, argument count, pad and hint; Enter (or a
// double click) runs the chosen one as its click would, Escape or leaving the field closes it.
class CommandSearch : public QFrame {
    Q_OBJECT

public:
    CommandSearch(FrmMain &window, PadCommandRunner &runner);

    void open();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showMatches(const QString &query);
    void runChosen();
    void dismiss();
    void placeOverText();
    void fitToMatches();

    FrmMain &m_window;
    PadCommandRunner &m_runner;
    QLineEdit *m_field;
    QTreeWidget *m_results;
    std::vector<qarmel::SearchableCommand> m_found;
};
