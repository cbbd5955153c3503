// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/ProblemsPanel.h"

#include "language/LanguageTheme.h"

#include <QListWidget>

#include <algorithm>

namespace {

// The role that holds a problem's program position; the summary row never sets it.
constexpr int kPositionRole = Qt::UserRole;

QString describe(const ListedProblem &problem)
{
    const QString kind = problem.severity == qarmel::Severity::Error ? QObject::tr("error") : QObject::tr("warning");
    return QObject::tr("Line %1, column %2: %3: %4").arg(problem.line).arg(problem.column).arg(kind, problem.message);
}

} // namespace

ProblemsPanel::ProblemsPanel(QWidget *parent) : QDockWidget(tr("Problems"), parent), m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ProblemsPanel"));
    // The panel can be neither closed, moved nor floated.
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAccessibleName(tr("Problems"));
    m_list->setObjectName(QStringLiteral("ProblemsList"));
    m_list->setAccessibleName(tr("Problems in the program"));
    // Equal item heights let the list skip measuring each row.
    m_list->setUniformItemSizes(true);
    setWidget(m_list);
    connect(m_list, &QListWidget::itemClicked, this, &ProblemsPanel::choose);
    connect(m_list, &QListWidget::itemActivated, this, &ProblemsPanel::choose);
}

void ProblemsPanel::setProblems(const std::vector<ListedProblem> &problems)
{
    m_list->clear();
    // Only the first kMaxListed problems get rows; with a cap of 100 and 130 problems, 100 rows
    // follow and then "... and 30 more".
    const auto listed = std::min(problems.size(), static_cast<std::size_t>(kMaxListed));
    for (std::size_t i = 0; i < listed; ++i) {
        auto *item = new QListWidgetItem(describe(problems[i]), m_list);
        item->setData(kPositionRole, problems[i].position);
        // The list text uses a darker shade of the severity's mark colour.
        item->setForeground(languageTheme::problemColour(problems[i].severity).darker(130));
    }
    if (problems.size() > listed)
        new QListWidgetItem(tr("... and %1 more").arg(problems.size() - listed), m_list);
    // The title counts every problem, including those left out of the list.
    setWindowTitle(problems.empty() ? tr("Problems") : tr("Problems (%1)").arg(problems.size()));
}

void ProblemsPanel::choose(QListWidgetItem *item)
{
    const QVariant position = item->data(kPositionRole);
    // The summary row holds no position, so choosing it emits nothing; both clicks and keyboard
    // activation come here.
    if (position.isValid())
        emit problemChosen(position.toInt());
}
