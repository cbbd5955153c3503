#pragma once

#include "core/language/Checker.h"

#include <QString>
#include <QTextBlockUserData>

#include <vector>

// The checker's findings on one line, kept with the line's block so that they move with it when
// lines are added or removed above, until the next check replaces them.
struct LineProblem {
    int column = 0; // from 0, in calculator codes
    int length = 0;
    qarmel::Severity severity = qarmel::Severity::Error;
    QString message;
    friend bool operator==(const LineProblem &, const LineProblem &) = default;
};

class LineProblems : public QTextBlockUserData {
public:
    explicit LineProblems(std::vector<LineProblem> problems) : problems(std::move(problems)) {}

    // The problems of a block, none when it has no data.
    static const std::vector<LineProblem> &of(const class QTextBlock &block);
    // An error when the line has one, otherwise a warning.
    static qarmel::Severity worst(const std::vector<LineProblem> &problems);

    std::vector<LineProblem> problems;
};
