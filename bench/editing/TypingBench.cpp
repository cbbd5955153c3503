// SPDX-License-Identifier: GPL-3.0-or-later
// Typing one character in a 1 MB program in the real window, with the language support on
// (highlighting, gutter, partners, checking after the pause) against the same window without it.
// Measured once as the widget's insert plus the re-highlight of the touched line, and once with
// the paint of the screenful that follows the keystroke.
#include "app/FrmMain.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "bench/common/SampleProgram.h"
#include "language/LanguageFeature.h"
#include "language/LanguageSupport.h"
#include "platform/Clipboard.h"
#include "platform/FileDialogs.h"
#include "platform/KeyboardLocks.h"
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QKeyEvent>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

constexpr int kProgramSize = 1024 * 1024;

void typeCharacters(benchmark::State &state, bool withLanguage, bool withPaint)
{
    QStandardPaths::setTestModeEnabled(true);
    QtMessageBoxes messages;
    QtFileDialogs dialogs;
    QtClipboard clipboard;
    OwnKeyboardLocks locks;
    FrmMain window(Platform{&messages, &dialogs, &clipboard, &locks});
    if (withLanguage) {
        installLanguage(window);
        LanguageSwitches &switches = window.findChild<LanguageSupport *>()->switches();
        for (const LanguageSwitchInfo &info : kLanguageSwitches)
            switches.set(info.which, true);
    }
    window.show();
    ProgramTextArea &txt = window.Txt();
    window.editor().openProgram("()\r\nPrgm\r\n" + sampleProgram(kProgramSize) + "\r\nEndPrgm", "bench", "main");
    // The caret at the end of a Disp line in the middle of the program, in view.
    const std::string program = txt.program();
    txt.setCaretPosition(static_cast<int>(program.find("\r\nEndIf", program.size() / 2)));
    txt.ensureCursorVisible();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    for (auto _ : state) {
        QApplication::sendEvent(&txt, &press);
        QApplication::sendEvent(&txt, &release);
        if (withPaint)
            QApplication::processEvents();
        state.PauseTiming();
        txt.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (txt.programLength() != static_cast<int>(program.size()))
        state.SkipWithError("the typing was not undone");
}

void BM_BaselineTypeWithoutLanguage(benchmark::State &state)
{
    typeCharacters(state, false, false);
}
BENCHMARK(BM_BaselineTypeWithoutLanguage)->Unit(benchmark::kMicrosecond);

void BM_TypeWithLanguage(benchmark::State &state)
{
    typeCharacters(state, true, false);
}
BENCHMARK(BM_TypeWithLanguage)->Unit(benchmark::kMicrosecond);

void BM_BaselineTypeAndPaintWithoutLanguage(benchmark::State &state)
{
    typeCharacters(state, false, true);
}
BENCHMARK(BM_BaselineTypeAndPaintWithoutLanguage)->Unit(benchmark::kMicrosecond);

void BM_TypeAndPaintWithLanguage(benchmark::State &state)
{
    typeCharacters(state, true, true);
}
BENCHMARK(BM_TypeAndPaintWithLanguage)->Unit(benchmark::kMicrosecond);

} // namespace
