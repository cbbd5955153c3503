// Inserting into a 64 KB program and mapping positions in it, against a plain std::string insert.
#include "text/DisplayText.h"
#include "text/Insertion.h"

#include "SampleProgram.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr int kProgramSize = 64 * 1024;

void BM_BaselineStringInsert(benchmark::State &state)
{
    const std::string program = sampleProgram(kProgramSize);
    for (auto _ : state) {
        std::string copy = program;
        copy.insert(kProgramSize / 2, "Disp x");
        benchmark::DoNotOptimize(copy);
    }
}
BENCHMARK(BM_BaselineStringInsert);

void BM_InsertText(benchmark::State &state)
{
    const std::string program = sampleProgram(kProgramSize);
    for (auto _ : state)
        benchmark::DoNotOptimize(qarmel::insertText(program, kProgramSize / 2, "Disp x"));
}
BENCHMARK(BM_InsertText);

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
