// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/LanguageSwitches.h"

#include <QObject>

class AutoIndent;
class CaretLineMarker;
class FrmMain;
class LineNumberGutter;
class LiveChecker;
class PartnerMarker;
class ProblemsPanel;
class ProgramHighlighter;
class QAction;
class QMenu;

// Every language part of one window, switched on and off together with the program being edited:
// the welcome text shows none of them.
class LanguageSupport : public QObject {
    Q_OBJECT

public:
    explicit LanguageSupport(FrmMain &window);

    LanguageSwitches &switches() { return *m_switches; }
    ProgramHighlighter &highlighter() { return *m_highlighter; }
    LineNumberGutter &gutter() { return *m_gutter; }
    LiveChecker &checker() { return *m_checker; }
    ProblemsPanel &problemsPanel() { return *m_problems; }
    QMenu &viewMenu() { return *m_viewMenu; }
    QAction &formatAction() { return *m_format; }

    // Re-indents the whole program by its blocks as one undo step, the caret kept on its line.
    void formatProgram();

private:
    void buildViewMenu();
    void apply();
    void showProblems();
    void showCaretPosition();
    void goToProblem(int position);

    FrmMain &m_window;
    LanguageSwitches *m_switches;
    ProgramHighlighter *m_highlighter;
    LiveChecker *m_checker;
    LineNumberGutter *m_gutter;
    CaretLineMarker *m_caretLine;
    PartnerMarker *m_partners;
    AutoIndent *m_autoIndent;
    ProblemsPanel *m_problems;
    QMenu *m_viewMenu = nullptr;
    QAction *m_format;
};
