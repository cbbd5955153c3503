// SPDX-License-Identifier: GPL-3.0-or-later
// Typing one character in the middle of a program that is one long line (a list of numbers, as
// calculator programs hold them), with its paint: the real window with the language support on,
// against a bare QPlainTextEdit that does not wrap holding the same line. Lines of 64 KB (the
// calculator's largest variable) and 1 MB.
#include "bench/editing/EditingWindows.h"

#include <QApplication>
#include <QKeyEvent>

#include <benchmark/benchmark.h>

#include <string>

namespace {

std::string longList(std::size_t length)
{
    std::string line = "{";
    for (int number = 1; line.size() < length; ++number)
        line += std::to_string(number) + ",";
    line.back() = '}';
    return line;
}

void typeIntoTheMiddle(benchmark::State &state, QPlainTextEdit &text)
{
    QTextCursor middle = text.textCursor();
    middle.setPosition(text.document()->characterCount() / 2);
    text.setTextCursor(middle);
    text.ensureCursorVisible();
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    for (auto _ : state) {
        QApplication::sendEvent(&text, &press);
        QApplication::sendEvent(&text, &release);
        QApplication::processEvents();
        state.PauseTiming();
        text.undo();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}

void BM_BaselineBareTextAreaWithoutWrap(benchmark::State &state)
{
    const std::unique_ptr<QPlainTextEdit> text = bareTextArea();
    text->setLineWrapMode(QPlainTextEdit::NoWrap);
    text->setPlainText(QString::fromLatin1(longList(static_cast<std::size_t>(state.range(0)))));
    typeIntoTheMiddle(state, *text);
}
BENCHMARK(BM_BaselineBareTextAreaWithoutWrap)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

void BM_WindowWithLanguage(benchmark::State &state)
{
    EditorWindow window(true);
    window.window.editor().openProgram(longList(static_cast<std::size_t>(state.range(0))), "bench", "main");
    typeIntoTheMiddle(state, window.txt());
}
BENCHMARK(BM_WindowWithLanguage)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

} // namespace
