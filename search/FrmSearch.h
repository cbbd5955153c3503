// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/search/FindHistory.h"
#include "core/search/SearchEngine.h"

#include <QWidget>

#include <string_view>

class FindField;
class FrmMain;
class MatchHighlighter;
class QCheckBox;
class QComboBox;
class QPushButton;

// The find and replace tool window. It stays above the other windows, is hidden rather than
// closed, and keeps its boxes, history lists and walk for the whole run. Find walks through the
// matches of its query from the top of the program; Replace puts the replacement text in place
// of the selection of the program text, whatever is selected.
class FrmSearch : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 502;
    static constexpr int kHeight = 166;

    explicit FrmSearch(FrmMain &window);

    // The Edit menu's Find And/Or Replace: shows the window while a program is being edited.
    void FindMenu();

    void find();
    void replace();
    void replaceAll();

    // Forgets the last query and restarts both history counters, as at program start.
    void resetProgramWideValues();

    QComboBox *ComboFind;
    QComboBox *ComboReplace;
    QCheckBox *ChkCase;
    QCheckBox *ChkWord;
    QPushButton *CmdFind;
    QPushButton *CmdReplace;
    QPushButton *CmdReplaceAll;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QComboBox *addBox(const QString &name, int y);
    QCheckBox *addCheck(std::string_view caption, int y);
    QPushButton *addButton(const QString &caption, std::string_view tooltip, int y);
    void connectControls();

    FindField &findField() const;
    FindField &replaceField() const;
    void findTextChanged();
    void updateHistory(QComboBox &box, qarmel::FindHistory &history);
    void showMatch(const qarmel::Match &match);
    void tell(std::string_view message);

    FrmMain &m_window;
    qarmel::SearchEngine m_engine;
    qarmel::FindHistory m_findHistory;
    qarmel::FindHistory m_replaceHistory;
    MatchHighlighter *m_highlighter;
    bool m_placed = false;
};
