// SPDX-License-Identifier: GPL-3.0-or-later
// The text area itself: inserting into a 64 KB program and mapping positions through its blocks,
// against a plain std::string insert of the same text.
#include "app/ProgramTextArea.h"
#include "bench/common/SampleProgram.h"
#include "bench/common/StringInsertBaseline.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The baseline inserts into a program of the same size.
constexpr int kProgramSize = kBaselineProgramSize;

BENCHMARK(BM_BaselineStringInsert);

void BM_SetProgram(benchmark::State &state)
{
    ProgramTextArea area;
    const std::string program = sampleProgram(kProgramSize);
    for (auto _ : state)
        area.setProgram(program);
}
BENCHMARK(BM_SetProgram);

void BM_InsertProgram(benchmark::State &state)
{
    ProgramTextArea area;
    area.setProgram(sampleProgram(kProgramSize));
    for (auto _ : state) {
        area.insertProgram(kProgramSize / 2, "Disp x");
        state.PauseTiming();
        area.undo();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_InsertProgram);

void BM_MapPositionsBothWays(benchmark::State &state)
{
    ProgramTextArea area;
    area.setProgram(sampleProgram(kProgramSize));
    for (auto _ : state)
        benchmark::DoNotOptimize(area.programPosition(area.displayPosition(kProgramSize - 7)));
}
BENCHMARK(BM_MapPositionsBothWays);

} // namespace
