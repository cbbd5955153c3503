// SPDX-License-Identifier: GPL-3.0-or-later
// A Find Next click as the find window runs it (the program's codes, the core's walk, the
// selection shown) against what a plain Qt editor does for the same click: QTextDocument::find
// from the cursor in a QPlainTextEdit holding the same text. Sizes up to 10 MB.
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "bench/common/SampleProgram.h"
#include "core/search/SearchEngine.h"

#include <QPlainTextEdit>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr const char *kQuery = "Disp";

void BM_BaselinePlainQtFindNext(benchmark::State &state)
{
    QPlainTextEdit edit;
    edit.setPlainText(shownText(sampleProgram(static_cast<std::size_t>(state.range(0)))));
    const QString query = QString::fromLatin1(kQuery);
    for (auto _ : state) {
        QTextCursor found = edit.document()->find(query, edit.textCursor(), QTextDocument::FindCaseSensitively);
        if (found.isNull())
            found = edit.document()->find(query, 0, QTextDocument::FindCaseSensitively);
        edit.setTextCursor(found);
    }
}

void BM_FindNext(benchmark::State &state)
{
    ProgramTextArea area;
    area.setProgram(sampleProgram(static_cast<std::size_t>(state.range(0))));
    qarmel::SearchEngine engine;
    const qarmel::SearchQuery query{kQuery, true};
    for (auto _ : state) {
        qarmel::FindResult result = engine.find(area.program(), query);
        if (!result.match) {
            engine.forgetLastQuery();
            result = engine.find(area.program(), query);
        }
        area.setSelection(result.match->start, result.match->length);
    }
}

BENCHMARK(BM_BaselinePlainQtFindNext)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindNext)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
