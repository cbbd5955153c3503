// SPDX-License-Identifier: GPL-3.0-or-later
// Save and open through the core against two baselines over the same bytes, each measured in the
// same iterations in thread CPU time: a plain copy ("x_copy") and a plain pass counting one byte
// value ("x_pass"). The copy runs at memory speed, so x_copy grows as sizes fit the caches; x_pass
// compares with reading every byte once.

#include "core/files/GraphLinkText.h"
#include "core/files/VariableFile.h"

#include "bench/common/CpuClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace qarmel {
namespace {

// A program of about `size` bytes of ordinary lines with a few calculator characters.
std::string programOfSize(std::size_t size)
{
    const std::string line = "If x\x9C"
                             "10 Then:x+1\x16x:Disp \"\xA9 count\",x:EndIf\r\n";
    std::string text = "()\r\nPrgm\r\n";
    while (text.size() + line.size() + 9 < size)
        text += line;
    return text + "EndPrgm";
}

double seconds(CpuClock::duration time)
{
    return std::chrono::duration<double>(time).count();
}

// Runs `work` and, in each iteration, the two baselines over `bytes`; reports the work's time as
// ratios to theirs.
template <typename Work>
void againstBaselines(benchmark::State &state, const std::string &bytes, Work work)
{
    CpuClock::duration workTime{};
    CpuClock::duration copyTime{};
    CpuClock::duration passTime{};
    std::string copy;
    for (auto _ : state) {
        const auto start = CpuClock::now();
        copy.assign(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
        const auto copied = CpuClock::now();
        benchmark::DoNotOptimize(std::count(bytes.begin(), bytes.end(), '\x16'));
        const auto passed = CpuClock::now();
        benchmark::DoNotOptimize(work());
        workTime += CpuClock::now() - passed;
        copyTime += copied - start;
        passTime += passed - copied;
    }
    state.counters["x_copy"] = seconds(workTime) / seconds(copyTime);
    state.counters["x_pass"] = seconds(workTime) / seconds(passTime);
    state.counters["ns_per_byte"] =
        seconds(workTime) * 1e9 / static_cast<double>(state.iterations()) / static_cast<double>(bytes.size());
}

void SaveGraphLinkText(benchmark::State &state)
{
    const CalculatorProgram program{programOfSize(static_cast<std::size_t>(state.range(0))), "bench", ""};
    const Progress bar = [](int percent) { benchmark::DoNotOptimize(percent); };
    againstBaselines(state, program.text, [&] { return graphLinkText(program, u"/tmp/bench.txt", bar); });
}

void OpenGraphLinkText(benchmark::State &state)
{
    const std::string file =
        graphLinkText({programOfSize(static_cast<std::size_t>(state.range(0))), "bench", ""}, u"/tmp/bench.txt");
    againstBaselines(state, file, [&] { return readGraphLinkText(file); });
}

// A calculator file holds at most 64 KB of text, so only the smaller size applies.
void SaveVariableFile(benchmark::State &state)
{
    const CalculatorProgram program{programOfSize(static_cast<std::size_t>(state.range(0))), "bench", "main"};
    againstBaselines(state, program.text, [&] { return variableFile(Calculator::Ti92Plus, program); });
}

void OpenVariableFile(benchmark::State &state)
{
    const std::string file =
        variableFile(Calculator::Ti92Plus, {programOfSize(static_cast<std::size_t>(state.range(0))), "bench", "main"});
    againstBaselines(state, file, [&] { return readVariableFile(file); });
}

constexpr std::int64_t k64K = 64 << 10;
constexpr std::int64_t k1M = 1 << 20;
constexpr std::int64_t k10M = 10 << 20;

BENCHMARK(SaveGraphLinkText)->Arg(k64K)->Arg(k1M)->Arg(k10M);
BENCHMARK(OpenGraphLinkText)->Arg(k64K)->Arg(k1M)->Arg(k10M);
BENCHMARK(SaveVariableFile)->Arg(k64K);
BENCHMARK(OpenVariableFile)->Arg(k64K);

} // namespace
} // namespace qarmel
