// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Checker.h"

#include <QString>
#include <QTextBlock>
#include <QTextBlockUserData>

#include <memory>
#include <unordered_set>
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
    // Every marked line of one document, so that a new check finds the old marks without a walk over
    // all lines. Qt deletes a block's data with the block, and the data then leaves this set.
    using Marked = std::unordered_set<LineProblems *>;

    LineProblems(std::vector<LineProblem> problems, const QTextBlock &block, std::shared_ptr<Marked> marked);
    ~LineProblems() override;
    LineProblems(const LineProblems &) = delete;
    LineProblems &operator=(const LineProblems &) = delete;

    // The problems of a block, none when it has no data.
    static const std::vector<LineProblem> &of(const QTextBlock &block);
    // An error when the line has one, otherwise a warning.
    static qarmel::Severity worst(const std::vector<LineProblem> &problems);

    std::vector<LineProblem> problems;
    // The block holding this data: Qt never moves a block's data to another block.
    QTextBlock block;

private:
    std::shared_ptr<Marked> m_marked;
};
