// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class ProgramTextArea;

// Shows the checker's message as a tooltip over an underlined problem.
class ProblemTips : public QObject {
    Q_OBJECT

public:
    ProblemTips(ProgramTextArea &txt, QObject *parent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    ProgramTextArea &m_txt;
};
