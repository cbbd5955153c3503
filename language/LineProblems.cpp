// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LineProblems.h"

#include <algorithm>

LineProblems::LineProblems(std::vector<LineProblem> problems, const QTextBlock &block, std::shared_ptr<Marked> marked)
    : problems(std::move(problems)), block(block), m_marked(std::move(marked))
{
    // Joining the shared set lets the next check find this mark among the old ones without walking
    // every line.
    m_marked->insert(this);
}

LineProblems::~LineProblems()
{
    // Leaving the set here keeps it free of pointers to deleted data; the shared pointer keeps the
    // set alive while any data still refers to it.
    m_marked->erase(this);
}

const std::vector<LineProblem> &LineProblems::of(const QTextBlock &block)
{
    static const std::vector<LineProblem> none;
    // A block's data may be of another kind or absent; either way the block reports no problems.
    const auto *data = dynamic_cast<const LineProblems *>(block.userData());
    return data ? data->problems : none;
}

qarmel::Severity LineProblems::worst(const std::vector<LineProblem> &problems)
{
    // An empty list has no error and so counts as a warning.
    const bool anyError = std::ranges::any_of(
        problems, [](const LineProblem &problem) { return problem.severity == qarmel::Severity::Error; });
    return anyError ? qarmel::Severity::Error : qarmel::Severity::Warning;
}
