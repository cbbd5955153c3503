// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/ProblemTips.h"

#include "app/ProgramTextArea.h"
#include "language/LineProblems.h"

#include <QHelpEvent>
#include <QTextBlock>
#include <QToolTip>

ProblemTips::ProblemTips(ProgramTextArea &txt, QObject *parent) : QObject(parent), m_txt(txt)
{
    // Tooltip events arrive at the viewport, whose coordinates are the ones cursorForPosition
    // takes.
    m_txt.viewport()->installEventFilter(this);
}

bool ProblemTips::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QObject::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    const QTextCursor at = m_txt.cursorForPosition(help->pos());
    const int column = at.positionInBlock();
    QStringList messages;
    for (const LineProblem &problem : LineProblems::of(at.block())) {
        // The end is inclusive and the length is at least 1, so a problem of length 0 at column 5
        // shows for columns 5 and 6.
        if (problem.column <= column && column <= problem.column + std::max(problem.length, 1))
            messages.append(problem.message);
    }
    if (messages.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), messages.join(QLatin1Char('\n')), m_txt.viewport());
    // Every tooltip event is consumed here, so the text area shows no tooltip of its own.
    return true;
}
