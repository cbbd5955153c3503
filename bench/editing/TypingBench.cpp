// SPDX-License-Identifier: GPL-3.0-or-later
// Typing one character in a 1 MB program: in the real window with the language support on
// (highlighting, gutter, partners, checking after the pause), in the same window without it, and
// in a bare QPlainTextEdit of the same size and font holding the same text (the yardstick).
// Measured once as the widget's insert alone (with the re-highlight of the touched line), and once
// with the paint of the screen that follows the keystroke.
#include "app/TextConversion.h"
#include "bench/editing/EditingWindows.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTextBlock>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

namespace {

enum class Area { Bare, WithoutLanguage, WithLanguage };

const std::string &program()
{
    static const std::string wrapped = wrappedProgram(1 << 20);
    return wrapped;
}

// The caret at the end of a Disp line in the middle of the program, in view.
int caretLine()
{
    const std::string &codes = program();
    const std::size_t caret = codes.find("\r\nEndIf", codes.size() / 2);
    return static_cast<int>(std::count(codes.begin(), codes.begin() + static_cast<std::ptrdiff_t>(caret), '\n'));
}

// The timed part, a function of its own so that a profiler can count it alone:
// valgrind --tool=callgrind --collect-atstart=no --toggle-collect='*typeKey*'
[[gnu::noinline]] void typeKey(QPlainTextEdit &text, QKeyEvent &press, QKeyEvent &release, bool withPaint)
{
    QApplication::sendEvent(&text, &press);
    QApplication::sendEvent(&text, &release);
    if (withPaint)
        QApplication::processEvents();
}

void typeCharacters(benchmark::State &state, Area area, bool withPaint)
{
    std::unique_ptr<EditorWindow> window;
    std::unique_ptr<QPlainTextEdit> bare;
    QPlainTextEdit *text = nullptr;
    if (area == Area::Bare) {
        bare = bareTextArea();
        bare->setPlainText(shownText(program()));
        text = bare.get();
    } else {
        window = std::make_unique<EditorWindow>(area == Area::WithLanguage);
        window->window.editor().openProgram(program(), "bench", "main");
        text = &window->txt();
    }
    QTextCursor caret(text->document()->findBlockByNumber(caretLine()));
    caret.movePosition(QTextCursor::EndOfBlock);
    text->setTextCursor(caret);
    text->ensureCursorVisible();
    QApplication::processEvents();
    const int length = text->document()->characterCount();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    for (auto _ : state) {
        typeKey(*text, press, release, withPaint);
        state.PauseTiming();
        text->undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
    if (text->document()->characterCount() != length)
        state.SkipWithError("the typing was not undone");
}

void BM_BaselineTypeInBareTextArea(benchmark::State &state)
{
    typeCharacters(state, Area::Bare, false);
}
BENCHMARK(BM_BaselineTypeInBareTextArea)->Unit(benchmark::kMicrosecond);

void BM_TypeWithoutLanguage(benchmark::State &state)
{
    typeCharacters(state, Area::WithoutLanguage, false);
}
BENCHMARK(BM_TypeWithoutLanguage)->Unit(benchmark::kMicrosecond);

void BM_TypeWithLanguage(benchmark::State &state)
{
    typeCharacters(state, Area::WithLanguage, false);
}
BENCHMARK(BM_TypeWithLanguage)->Unit(benchmark::kMicrosecond);

void BM_BaselineTypeAndPaintInBareTextArea(benchmark::State &state)
{
    typeCharacters(state, Area::Bare, true);
}
BENCHMARK(BM_BaselineTypeAndPaintInBareTextArea)->Unit(benchmark::kMicrosecond);

void BM_TypeAndPaintWithoutLanguage(benchmark::State &state)
{
    typeCharacters(state, Area::WithoutLanguage, true);
}
BENCHMARK(BM_TypeAndPaintWithoutLanguage)->Unit(benchmark::kMicrosecond);

void BM_TypeAndPaintWithLanguage(benchmark::State &state)
{
    typeCharacters(state, Area::WithLanguage, true);
}
BENCHMARK(BM_TypeAndPaintWithLanguage)->Unit(benchmark::kMicrosecond);

} // namespace
