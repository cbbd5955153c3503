#include "language/LiveChecker.h"

#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "language/LineProblems.h"
#include "language/ProgramHighlighter.h"

#include <QTextBlock>
#include <QTimer>

LiveChecker::LiveChecker(ProgramTextArea &txt, ProgramHighlighter &highlighter, QObject *parent)
    : QObject(parent), m_txt(txt), m_highlighter(highlighter), m_pause(new QTimer(this))
{
    m_pause->setSingleShot(true);
    m_pause->setInterval(kPauseMs);
    connect(m_pause, &QTimer::timeout, this, &LiveChecker::checkNow);
    connect(m_txt.document(), &QTextDocument::contentsChanged, this, &LiveChecker::schedule);
}

void LiveChecker::setActive(bool active)
{
    m_active = active;
    if (active)
        schedule();
    else
        checkNow();
}

void LiveChecker::schedule()
{
    if (m_active)
        m_pause->start();
}

void LiveChecker::checkNow()
{
    m_pause->stop();
    showOnLines(m_active ? qarmel::check(m_txt.program()) : std::vector<qarmel::Diagnostic>{});
    emit checked();
}

void LiveChecker::showOnLines(const std::vector<qarmel::Diagnostic> &diagnostics)
{
    // Diagnostics come sorted by position, so one walk over the lines places them all.
    m_problems.clear();
    m_problems.reserve(diagnostics.size());
    auto next = diagnostics.begin();
    for (QTextBlock block = m_txt.document()->begin(); block.isValid(); block = block.next()) {
        const int lineStart = block.position() + block.blockNumber();
        const int nextLineStart = lineStart + block.length() - 1 + 2;
        std::vector<LineProblem> onLine;
        for (; next != diagnostics.end() && (next->position < nextLineStart || !block.next().isValid()); ++next) {
            const int column = next->position - lineStart;
            const QString message = fromUtf8(next->message);
            onLine.push_back({column, next->length, next->severity, message});
            m_problems.push_back({next->position, block.blockNumber() + 1, column + 1, next->severity, message});
        }
        if (onLine == LineProblems::of(block))
            continue;
        block.setUserData(onLine.empty() ? nullptr : new LineProblems(std::move(onLine)));
        m_highlighter.rehighlightBlock(block);
    }
}
