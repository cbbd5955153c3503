// SPDX-License-Identifier: GPL-3.0-or-later
// What the language support costs the user in the real window, against a bare QPlainTextEdit of
// the same size and font holding the same text in the same run:
//   - the longest stall of the GUI thread (its CPU time in one pass of the event loop) in the
//     second after a key typed after a pause, while the check of the changed program runs (1 MB
//     and 10 MB);
//   - Format Program on an unindented 1 MB program, and its Undo, against the bare area replacing
//     its whole text in one step and undoing that; with the time until the GUI thread goes quiet.
#include "app/TextConversion.h"
#include "bench/editing/EditingWindows.h"
#include "core/language/Indentation.h"
#include "language/LiveChecker.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>
#include <memory>

namespace {

// The same program with every line's indentation taken away, for Format to put back.
std::string unindented(const std::string &program)
{
    std::string flat;
    flat.reserve(program.size());
    bool lineStart = true;
    for (const char code : program) {
        if (lineStart && code == ' ')
            continue;
        flat += code;
        lineStart = code == '\n';
    }
    return flat;
}

// CPU time of the calling thread: what the GUI thread itself spends, however busy the machine.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// Runs the event loop for `milliseconds`; gives the most CPU one pass of it took, and when the
// last pass that took over `busyMs` of CPU ended, in milliseconds from the start.
struct Watched {
    double longestMs = 0;
    double busyUntilMs = 0;
};

Watched watchEventLoop(int milliseconds, double busyMs = 2.0)
{
    // A heartbeat wakes the loop, so that it notices the end without spinning.
    QTimer beat;
    beat.start(1);
    Watched watched;
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        const double before = threadCpuMs();
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        const double passMs = threadCpuMs() - before;
        watched.longestMs = std::max(watched.longestMs, passMs);
        if (passMs > busyMs)
            watched.busyUntilMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    }
    return watched;
}

// The window with the language support on, holding the program, checked and settled.
struct Window : EditorWindow {
    explicit Window(const std::string &program) : EditorWindow(true)
    {
        window.editor().openProgram(program, "bench", "main");
        window.findChild<LanguageSupport *>()->checker().checkNow();
        // Past the moment the open hands the old program's memory back to the system, which
        // belongs to the open, not to what is measured after it.
        watchEventLoop(ProgramTextArea::kReturnMemoryMs + 200);
    }
};

void typeKey(QWidget &widget)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(&widget, &press);
    QApplication::sendEvent(&widget, &release);
}

constexpr int kAfterKeyMs = LiveChecker::kPauseMs + 600;

// Each iteration: a key, and the longest pass of the event loop until the check after the pause
// is done; the key is undone between iterations. A first key, not measured, does what only a
// first key does (laying out what it touches once), which is not what a key after a pause costs.
void measureKeysAfterPauses(benchmark::State &state, QPlainTextEdit &text)
{
    typeKey(text);
    watchEventLoop(kAfterKeyMs);
    text.undo();
    watchEventLoop(kAfterKeyMs);
    double worst = 0;
    for (auto _ : state) {
        typeKey(text);
        const double longest = watchEventLoop(kAfterKeyMs).longestMs;
        worst = std::max(worst, longest);
        state.SetIterationTime(longest / 1000.0);
        text.undo();
        watchEventLoop(kAfterKeyMs);
    }
    state.counters["worst_ms"] = worst;
}

void BM_KeyAfterPauseLongestStall(benchmark::State &state)
{
    Window window(wrappedProgram(static_cast<std::size_t>(state.range(0))));
    ProgramTextArea &txt = window.txt();
    txt.setCaretPosition(static_cast<int>(txt.program().find("\r\nEndIf", txt.program().size() / 2)));
    txt.ensureCursorVisible();
    measureKeysAfterPauses(state, txt);
}
BENCHMARK(BM_KeyAfterPauseLongestStall)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_BaselineKeyAfterPauseLongestStall(benchmark::State &state)
{
    const std::unique_ptr<QPlainTextEdit> bare = bareTextArea();
    QPlainTextEdit &edit = *bare;
    edit.setPlainText(shownText(wrappedProgram(static_cast<std::size_t>(state.range(0)))));
    QTextCursor middle(edit.document()->findBlockByNumber(edit.document()->blockCount() / 2));
    edit.setTextCursor(middle);
    watchEventLoop(200);
    measureKeysAfterPauses(state, edit);
}
BENCHMARK(BM_BaselineKeyAfterPauseLongestStall)
    ->Arg(1 << 20)
    ->Arg(10 << 20)
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

constexpr std::size_t kFormatSize = 1 << 20;

// Format Program (or its Undo) alone; the time from the key until the GUI thread is quiet again
// (no pass of the event loop over 2 ms of CPU) is a counter.
void formatProgram(benchmark::State &state, bool undo)
{
    Window window(unindented(wrappedProgram(kFormatSize)));
    ProgramTextArea &txt = window.txt();
    QAction &format = window.window.findChild<LanguageSupport *>()->formatAction();
    double quietAfter = 0;
    for (auto _ : state) {
        if (undo) {
            state.PauseTiming();
            format.trigger();
            watchEventLoop(kAfterKeyMs);
            state.ResumeTiming();
        }
        QElapsedTimer key;
        key.start();
        if (undo)
            txt.undo();
        else
            format.trigger();
        state.PauseTiming();
        const double doneMs = static_cast<double>(key.nsecsElapsed()) / 1e6;
        quietAfter = std::max(quietAfter, doneMs + watchEventLoop(kAfterKeyMs).busyUntilMs);
        if (!undo)
            txt.undo();
        watchEventLoop(kAfterKeyMs);
        state.ResumeTiming();
    }
    state.counters["quiet_after_key_ms"] = quietAfter;
}

void BM_FormatProgram(benchmark::State &state)
{
    formatProgram(state, false);
}
BENCHMARK(BM_FormatProgram)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_UndoFormatProgram(benchmark::State &state)
{
    formatProgram(state, true);
}
BENCHMARK(BM_UndoFormatProgram)->Iterations(5)->Unit(benchmark::kMillisecond);

// The bare area's one-step whole-text replace by the formatted text (or its Undo).
void replaceWholeText(benchmark::State &state, bool undo)
{
    const std::string flat = unindented(wrappedProgram(kFormatSize));
    const QString formatted = shownText(qarmel::formatProgram(flat));
    const std::unique_ptr<QPlainTextEdit> bare = bareTextArea();
    QPlainTextEdit &edit = *bare;
    edit.setPlainText(shownText(flat));
    watchEventLoop(200);
    const auto replace = [&] {
        QTextCursor all(edit.document());
        all.select(QTextCursor::Document);
        all.insertText(formatted);
    };
    for (auto _ : state) {
        if (undo) {
            state.PauseTiming();
            replace();
            watchEventLoop(50);
            state.ResumeTiming();
            edit.undo();
        } else {
            replace();
        }
        state.PauseTiming();
        watchEventLoop(50);
        if (!undo)
            edit.undo();
        watchEventLoop(50);
        state.ResumeTiming();
    }
}

void BM_BaselineReplaceWholeText(benchmark::State &state)
{
    replaceWholeText(state, false);
}
BENCHMARK(BM_BaselineReplaceWholeText)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_BaselineUndoReplaceWholeText(benchmark::State &state)
{
    replaceWholeText(state, true);
}
BENCHMARK(BM_BaselineUndoReplaceWholeText)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
