// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/SearchQuery.h"

#include <QObject>

#include <string>

class ProgramTextArea;
class PauseTimer;

// Marks the matches of the find window's query in the program text while the window is open.
// Only the lines in view are searched and marked, again after each edit, scroll or resize once
// things pause, so the cost stays that of a screenful whatever the program's size.
class MatchHighlighter : public QObject {
    Q_OBJECT

public:
    static constexpr int kMaxMarked = 2000;
    static constexpr int kPauseMs = 50;

    MatchHighlighter(ProgramTextArea &txt, QObject *parent);

    void setQuery(std::string text, bool caseSensitive, bool wholeWord);
    // Marking only happens while active; becoming inactive removes the marks at once.
    void setActive(bool active);
    // Marks now instead of after the pause.
    void refresh();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void schedule();
    void markInView();

    ProgramTextArea &m_txt;
    PauseTimer *m_pause;
    std::string m_text;
    qarmel::SearchQuery m_query;
    bool m_active = false;
};
