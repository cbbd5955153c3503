// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Checker.h"
#include "language/LineProblems.h"

#include <QFutureWatcher>
#include <QObject>
#include <QString>

#include <memory>
#include <vector>

class PauseTimer;
class ProgramTextArea;
class ProgramHighlighter;

// A problem as the Problems panel lists it: where it is and what is wrong.
struct ListedProblem {
    int position = 0; // program position
    int length = 0; // in calculator codes
    int line = 1; // from 1
    int column = 1; // from 1, in calculator codes
    qarmel::Severity severity = qarmel::Severity::Error;
    QString message;
    friend bool operator==(const ListedProblem &, const ListedProblem &) = default;
};

// Checks the program shortly after typing stops, never while a key is being typed, and puts each
// problem on its line for the highlighter and the gutter. The check runs on a copy of the codes on
// another thread, one at a time; its findings are shown only if the text is still the one checked.
class LiveChecker : public QObject {
    Q_OBJECT

public:
    static constexpr int kPauseMs = 400;

    LiveChecker(ProgramTextArea &txt, ProgramHighlighter &highlighter, QObject *parent);
    ~LiveChecker() override;

    // While off, nothing is checked and no problem is shown.
    void setActive(bool active);
    // Checks now instead of after the pause, and shows the findings before it returns.
    void checkNow();
    const std::vector<ListedProblem> &problems() const { return m_problems; }

signals:
    // The findings changed.
    void checked();
    // Lines gained, lost or changed their problem marks.
    void marksChanged();

private:
    void textChanged();
    void startCheck();
    void finishCheck();
    void show(std::vector<ListedProblem> problems);

    ProgramTextArea &m_txt;
    ProgramHighlighter &m_highlighter;
    PauseTimer *m_pause;
    QFutureWatcher<std::vector<ListedProblem>> m_running;
    std::shared_ptr<LineProblems::Marked> m_marked;
    std::vector<ListedProblem> m_problems;
    // Counts the text's changes, so a finished check knows whether it read the current text.
    quint64 m_revision = 0;
    quint64 m_runningRevision = 0;
    bool m_active = false;
};
