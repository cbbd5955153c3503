#include "language/LineProblems.h"

#include <QTextBlock>

#include <algorithm>

const std::vector<LineProblem> &LineProblems::of(const QTextBlock &block)
{
    static const std::vector<LineProblem> none;
    const auto *data = dynamic_cast<const LineProblems *>(block.userData());
    return data ? data->problems : none;
}

qarmel::Severity LineProblems::worst(const std::vector<LineProblem> &problems)
{
    const bool anyError = std::ranges::any_of(
        problems, [](const LineProblem &problem) { return problem.severity == qarmel::Severity::Error; });
    return anyError ? qarmel::Severity::Error : qarmel::Severity::Warning;
}
