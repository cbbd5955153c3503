// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/AssignedVariables.h"

#include "bench/common/CpuClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace qarmel {
namespace {

// A program of ordinary lines: stores, inputs, strings with commas, comments, a matrix element.
std::string programOfSize(std::size_t bytes)
{
    std::string program = "()\r\nprgm\r\n";
    for (int i = 0; program.size() < bytes; ++i) {
        const std::string n = std::to_string(i % 500);
        program += "5\x16v" + n + ":Input \"Value, please\",w" + n + "\r\n";
        program += "Disp \"a"
                   "\x16"
                   "b\" \xA9 note, not 1\x16z\r\n";
        program += "{1,2}\x16m" + n + "[1,2]\r\n";
    }
    program.resize(bytes);
    return program;
}

// One line with no line break, ":" or "[": assignments one after another, each name running on
// to the next.
std::string oneEndlessLine(std::size_t bytes)
{
    std::string program;
    while (program.size() < bytes)
        program += "\"s\",v 1\x16w ";
    program.resize(bytes);
    return program;
}

using Clock = CpuClock;

// Runs the scan and, as its baseline, one plain pass over the same bytes counting store arrows;
// reports how many times longer the scan takes.
void scanAgainstPlainPass(benchmark::State &state, const std::string &program)
{
    Clock::duration scanTime{};
    Clock::duration passTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(std::count(program.begin(), program.end(), '\x16'));
        const auto passed = Clock::now();
        benchmark::DoNotOptimize(assignedVariables(program));
        scanTime += Clock::now() - passed;
        passTime += passed - start;
    }
    state.counters["scan_vs_plain_pass"] =
        std::chrono::duration<double>(scanTime).count() / std::chrono::duration<double>(passTime).count();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * program.size()));
}

void BM_ProgramScan(benchmark::State &state)
{
    scanAgainstPlainPass(state, programOfSize(static_cast<std::size_t>(state.range(0))));
}

void BM_OneEndlessLineScan(benchmark::State &state)
{
    scanAgainstPlainPass(state, oneEndlessLine(static_cast<std::size_t>(state.range(0))));
}

BENCHMARK(BM_ProgramScan)->Arg(64 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneEndlessLineScan)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qarmel
