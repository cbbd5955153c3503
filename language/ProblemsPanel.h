// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/LiveChecker.h"

#include <QDockWidget>

#include <vector>

class QListWidget;
class QListWidgetItem;

// The list of the checker's problems below the window; a click or Enter on one asks to move the
// caret there.
class ProblemsPanel : public QDockWidget {
    Q_OBJECT

public:
    // A program broken everywhere lists its first problems and says how many more there are.
    static constexpr int kMaxListed = 500;

    explicit ProblemsPanel(QWidget *parent = nullptr);

    void setProblems(const std::vector<ListedProblem> &problems);
    QListWidget &problemList() { return *m_list; }

signals:
    void problemChosen(int position);

private:
    void choose(QListWidgetItem *item);

    QListWidget *m_list;
};
