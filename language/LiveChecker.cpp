// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LiveChecker.h"

#include "app/PauseTimer.h"
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "core/language/TextPosition.h"
#include "language/ProgramHighlighter.h"

#include <QtConcurrent>

#include <map>

namespace {

// The core check with each finding placed on its line; it touches no Qt widget, so it runs on any thread.
std::vector<ListedProblem> problemsOf(const std::string &program)
{
    const std::vector<qarmel::Diagnostic> diagnostics = qarmel::check(program);
    std::vector<int> positions;
    positions.reserve(diagnostics.size());
    for (const qarmel::Diagnostic &diagnostic : diagnostics)
        positions.push_back(diagnostic.position);
    const std::vector<qarmel::LineColumn> places = qarmel::lineColumnsOf(program, positions);
    std::vector<ListedProblem> problems;
    problems.reserve(diagnostics.size());
    for (std::size_t i = 0; i < diagnostics.size(); ++i) {
        const qarmel::Diagnostic &found = diagnostics[i];
        problems.push_back(
            {found.position, found.length, places[i].line, places[i].column, found.severity, fromUtf8(found.message)});
    }
    return problems;
}

} // namespace

LiveChecker::LiveChecker(ProgramTextArea &txt, ProgramHighlighter &highlighter, QObject *parent)
    : QObject(parent),
      m_txt(txt),
      m_highlighter(highlighter),
      m_pause(new PauseTimer(kPauseMs, this, &LiveChecker::startCheck)),
      m_marked(std::make_shared<LineProblems::Marked>())
{
    // Changes of the text itself: colouring a line reports the text changed as well, but not this.
    connect(m_txt.document(), &QTextDocument::contentsChange, this, &LiveChecker::textChanged);
    connect(&m_running, &QFutureWatcherBase::finished, this, &LiveChecker::finishCheck);
}

LiveChecker::~LiveChecker()
{
    m_running.waitForFinished();
}

void LiveChecker::setActive(bool active)
{
    m_active = active;
    if (active)
        m_pause->start();
    else
        checkNow();
}

void LiveChecker::textChanged()
{
    ++m_revision;
    if (m_active)
        m_pause->start();
}

void LiveChecker::startCheck()
{
    // One check at a time: one that finishes on an outdated text starts the next.
    if (!m_active || m_running.isRunning())
        return;
    m_runningRevision = m_revision;
    m_running.setFuture(QtConcurrent::run(problemsOf, m_txt.program()));
}

void LiveChecker::finishCheck()
{
    if (!m_active)
        return;
    if (m_runningRevision != m_revision) {
        startCheck();
        return;
    }
    show(m_running.result());
}

void LiveChecker::checkNow()
{
    m_pause->stop();
    m_running.waitForFinished();
    show(m_active ? problemsOf(m_txt.program()) : std::vector<ListedProblem>{});
}

void LiveChecker::show(std::vector<ListedProblem> problems)
{
    // Only the lines that had problems or have them now are touched, each found by its number.
    // By block number: the pieces of a long line each carry the problems that start in them.
    std::map<int, std::vector<LineProblem>> onLines;
    for (const ListedProblem &problem : problems) {
        if (problem.line > m_txt.lineCount())
            continue;
        const int at = m_txt.displayPosition({problem.line - 1, problem.column - 1});
        const QTextBlock block = m_txt.document()->findBlock(at);
        onLines[block.blockNumber()].push_back(
            {at - block.position(), problem.length, problem.severity, problem.message});
    }
    const std::vector<LineProblems *> before(m_marked->begin(), m_marked->end());
    LineProblems::Marked kept;
    bool marksChanged = false;
    for (auto &[line, onLine] : onLines) {
        QTextBlock block = m_txt.document()->findBlockByNumber(line);
        if (!block.isValid())
            continue;
        if (auto *same = dynamic_cast<LineProblems *>(block.userData()); same && same->problems == onLine) {
            kept.insert(same);
            continue;
        }
        block.setUserData(new LineProblems(std::move(onLine), block, m_marked));
        kept.insert(static_cast<LineProblems *>(block.userData()));
        m_highlighter.rehighlightBlock(block);
        marksChanged = true;
    }
    for (LineProblems *old : before) {
        if (!m_marked->contains(old) || kept.contains(old))
            continue;
        QTextBlock block = old->block;
        block.setUserData(nullptr);
        m_highlighter.rehighlightBlock(block);
        marksChanged = true;
    }
    if (marksChanged)
        emit this->marksChanged();
    // The same findings leave the panel alone: refilling it lays the window out again, and the
    // text area with it.
    if (problems == m_problems)
        return;
    m_problems = std::move(problems);
    emit checked();
}
