// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Checker.h"
#include "core/language/Lexer.h"

#include "bench/common/CpuClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace qarmel {
namespace {

// A valid program of ordinary lines: loops, If blocks, calls, strings, comments, labels.
std::string programOfSize(std::size_t bytes)
{
    std::string program = "(n)\r\nPrgm\r\nLocal i,s\r\n";
    const std::string tail = "EndPrgm";
    for (int i = 0; program.size() + tail.size() < bytes; ++i) {
        // Labels stay unique at every size, so the program stays valid; variables repeat.
        const std::string label = "l" + std::to_string(i);
        const std::string k = std::to_string(i % 1000);
        program += "Lbl " + label + "\r\nFor i,1,n\r\n  If mod(i,3)=0 Then\r\n    s+i^2\x16s" + k
                   + "\r\n  Else\r\n    Disp \"Value, please\",string(i)\r\n  EndIf\r\nEndFor\r\n"
                     "\xA9 a note (not code\r\nIf s>10:Goto "
                   + label + "\r\n";
    }
    return program + tail;
}

using Clock = CpuClock;

// Runs `work` and, as its baseline, one plain pass over the same bytes counting store arrows;
// reports how many times longer the work takes.
template <typename Work>
void againstPlainPass(benchmark::State &state, Work work)
{
    const std::string program = programOfSize(static_cast<std::size_t>(state.range(0)));
    Clock::duration workTime{};
    Clock::duration passTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(std::count(program.begin(), program.end(), '\x16'));
        const auto passed = Clock::now();
        work(program);
        workTime += Clock::now() - passed;
        passTime += passed - start;
    }
    state.counters["vs_plain_pass"] =
        std::chrono::duration<double>(workTime).count() / std::chrono::duration<double>(passTime).count();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * program.size()));
}

void BM_Lex(benchmark::State &state)
{
    againstPlainPass(state, [](const std::string &program) { benchmark::DoNotOptimize(lexProgram(program)); });
}

void BM_LexAndCheck(benchmark::State &state)
{
    againstPlainPass(state, [](const std::string &program) { benchmark::DoNotOptimize(check(program)); });
}

BENCHMARK(BM_Lex)->Arg(64 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LexAndCheck)->Arg(64 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qarmel
