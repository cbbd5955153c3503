// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageSupport.h"

#include "app/FrmMain.h"
#include "app/MainMenu.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "core/language/Indentation.h"
#include "language/AutoIndent.h"
#include "language/CaretLineMarker.h"
#include "language/LineNumberGutter.h"
#include "language/LiveChecker.h"
#include "language/PartnerMarker.h"
#include "language/ProblemTips.h"
#include "language/ProblemsPanel.h"
#include "language/ProgramHighlighter.h"

#include <QAction>
#include <QMenu>

namespace {

// Four or five problems; the panel shows only while there are some, and collapses from the status strip.
constexpr int kProblemsPanelHeight = 96;

} // namespace

LanguageSupport::LanguageSupport(FrmMain &window)
    : QObject(&window),
      m_window(window),
      m_switches(new LanguageSwitches(window.settings(), this)),
      m_highlighter(new ProgramHighlighter(window.Txt())),
      m_checker(new LiveChecker(window.Txt(), *m_highlighter, this)),
      m_gutter(new LineNumberGutter(window.Txt())),
      m_caretLine(new CaretLineMarker(window.Txt(), this)),
      m_partners(new PartnerMarker(window.Txt(), this)),
      m_autoIndent(new AutoIndent(window.Txt(), this)),
      m_problems(new ProblemsPanel(&window)),
      m_format(new QAction(tr("Format Program"), this))
{
    setObjectName(QStringLiteral("LanguageSupport"));
    ProgramTextArea &txt = window.Txt();
    // Kept alive by its parent, this object, so it needs no member.
    new ProblemTips(txt, this);
    window.addBottomPanel(*m_problems, kProblemsPanelHeight);
    // Each finished check refills the panel, then updates the count and whether the panel shows.
    connect(m_checker, &LiveChecker::checked, this, [this] {
        m_problems->setProblems(m_checker->problems());
        showProblems();
    });
    // The gutter repaints whenever the checker's marks change.
    connect(m_checker, &LiveChecker::marksChanged, m_gutter, qOverload<>(&QWidget::update));
    // Clicking the count flips the Problems switch, so the panel collapses or reopens and the
    // choice is stored like a View menu one.
    connect(&window, &FrmMain::problemCountClicked, this,
            [this] { m_switches->set(LanguageSwitch::Problems, !m_switches->isOn(LanguageSwitch::Problems)); });
    connect(m_problems, &ProblemsPanel::problemChosen, this, &LanguageSupport::goToProblem);
    connect(&txt, &QPlainTextEdit::cursorPositionChanged, this, &LanguageSupport::showCaretPosition);

    m_format->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F));
    window.menu().Edit->addSeparator();
    window.menu().Edit->addAction(m_format);
    connect(m_format, &QAction::triggered, this, &LanguageSupport::formatProgram);

    // apply runs once here so every part starts as the stored switches and the editor's started
    // state ask.
    buildViewMenu();
    connect(m_switches, &LanguageSwitches::changed, this, &LanguageSupport::apply);
    connect(&window.editor(), &ProgramEditor::startedChanged, this, &LanguageSupport::apply);
    apply();
}

void LanguageSupport::buildViewMenu()
{
    m_viewMenu = &m_window.addMenuBeforeMenus(tr("&View"));
    for (const LanguageSwitchInfo &info : kLanguageSwitches) {
        QAction *entry = m_viewMenu->addAction(tr(info.caption));
        entry->setCheckable(true);
        // Each entry starts checked as its switch is stored.
        entry->setChecked(m_switches->isOn(info.which));
        const LanguageSwitch which = info.which;
        connect(entry, &QAction::toggled, m_switches, [this, which](bool on) { m_switches->set(which, on); });
        // Keeps the entry in step when the switch changes elsewhere, as from the problem count;
        // set ignores an unchanged value, so the toggle this causes does not loop back.
        connect(m_switches, &LanguageSwitches::changed, entry, [entry, which](LanguageSwitch changed, bool on) {
            if (changed == which)
                entry->setChecked(on);
        });
    }
}

void LanguageSupport::apply()
{
    const bool started = m_window.editor().isStarted();
    // A part is on only while the editor is started and its switch is on, so the welcome text gets
    // none.
    const auto on = [&](LanguageSwitch which) { return started && m_switches->isOn(which); };
    // The highlighter is told both whether to colour and whether live checking's marks apply.
    m_highlighter->setParts(on(LanguageSwitch::Highlighting), on(LanguageSwitch::LiveChecking));
    m_checker->setActive(on(LanguageSwitch::LiveChecking));
    m_gutter->setShown(on(LanguageSwitch::LineNumbers));
    // The caret-line shade follows the LineNumbers switch; it has none of its own.
    m_caretLine->setActive(on(LanguageSwitch::LineNumbers));
    m_partners->setActive(on(LanguageSwitch::Partners));
    m_autoIndent->setActive(on(LanguageSwitch::AutoIndent));
    m_format->setEnabled(started);
    showProblems();
    showCaretPosition();
}

void LanguageSupport::showProblems()
{
    const bool checking = m_window.editor().isStarted() && m_switches->isOn(LanguageSwitch::LiveChecking);
    // While not checking, -1 is passed, distinct from a count of 0.
    const int count = checking ? static_cast<int>(m_checker->problems().size()) : -1;
    m_window.showProblemCount(count);
    // The panel takes room only while there is something in it, and not once it is collapsed.
    m_problems->setVisible(count > 0 && m_switches->isOn(LanguageSwitch::Problems));
}

void LanguageSupport::showCaretPosition()
{
    if (!m_window.editor().isStarted()) {
        m_window.showCaretPlace({});
        return;
    }
    const ProgramTextArea &txt = m_window.Txt();
    const ProgramTextArea::LinePlace caret = txt.linePlace(txt.textCursor().position());
    m_window.showCaretPlace(tr("LINE %1  COLUMN %2").arg(caret.line + 1).arg(caret.column + 1));
}

void LanguageSupport::goToProblem(int position)
{
    ProgramTextArea &txt = m_window.Txt();
    txt.setCaretPosition(position);
    txt.ensureCursorVisible();
    // Focus returns to the text so typing goes on at the problem.
    txt.setFocus();
}

void LanguageSupport::formatProgram()
{
    ProgramTextArea &txt = m_window.Txt();
    if (!m_window.editor().isStarted())
        return;
    const std::string formatted = qarmel::formatProgram(txt.program());
    // Only a changed text replaces the program, so formatting a program already formatted leaves
    // it and its undo history alone.
    if (formatted != txt.program())
        txt.replaceWholeProgram(formatted, ProgramTextArea::CaretKept::InItsWord);
}
