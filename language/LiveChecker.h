#pragma once

#include "core/language/Checker.h"

#include <QObject>
#include <QString>

#include <vector>

class ProgramTextArea;
class ProgramHighlighter;
class QTimer;

// A problem as the Problems panel lists it: where it is and what is wrong.
struct ListedProblem {
    int position = 0; // program position
    int line = 1; // from 1
    int column = 1; // from 1, in calculator codes
    qarmel::Severity severity = qarmel::Severity::Error;
    QString message;
};

// Checks the program shortly after typing stops, never while a key is being typed, and puts each
// problem on its line for the highlighter and the gutter.
class LiveChecker : public QObject {
    Q_OBJECT

public:
    static constexpr int kPauseMs = 400;

    LiveChecker(ProgramTextArea &txt, ProgramHighlighter &highlighter, QObject *parent);

    // While off, nothing is checked and no problem is shown.
    void setActive(bool active);
    // Checks now instead of after the pause.
    void checkNow();
    const std::vector<ListedProblem> &problems() const { return m_problems; }

signals:
    void checked();

private:
    void schedule();
    void showOnLines(const std::vector<qarmel::Diagnostic> &diagnostics);

    ProgramTextArea &m_txt;
    ProgramHighlighter &m_highlighter;
    QTimer *m_pause;
    std::vector<ListedProblem> m_problems;
    bool m_active = false;
};
