// SPDX-License-Identifier: GPL-3.0-or-later
// Mapping positions in a 64 KB program, against a plain std::string insert of the same size.
#include "core/text/DisplayText.h"

#include "bench/common/SampleProgram.h"
#include "bench/common/StringInsertBaseline.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The baseline inserts into a program of the same size.
constexpr int kProgramSize = kBaselineProgramSize;

BENCHMARK(BM_BaselineStringInsert);

void BM_DisplayPosition(benchmark::State &state)
{
    const std::string program = sampleProgram(kProgramSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(qarmel::displayPosFromProgramPos(program, kProgramSize - 1));
}
BENCHMARK(BM_DisplayPosition);

void BM_ProgramPosition(benchmark::State &state)
{
    const std::string program = sampleProgram(kProgramSize);
    const int end = qarmel::displayPosFromProgramPos(program, kProgramSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(qarmel::programPosFromDisplayPos(program, end));
}
BENCHMARK(BM_ProgramPosition);

void BM_ToDisplayAndBack(benchmark::State &state)
{
    const std::string program = sampleProgram(kProgramSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(qarmel::fromDisplay(qarmel::toDisplay(program)));
}
BENCHMARK(BM_ToDisplayAndBack);

} // namespace
