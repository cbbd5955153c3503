// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/ReplaceAll.h"
#include "core/search/SearchEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

namespace qarmel {
namespace {

// Ordinary lines with a match of "x" every few bytes, in both cases and in and out of words.
std::string programOfSize(std::size_t bytes)
{
    // Each pass adds lowercase "x" alone, uppercase "X", and "x" inside "max" and "xmin", so case
    // and whole-word settings change which of them match.
    std::string program = "()\r\nprgm\r\n";
    while (program.size() < bytes) {
        program += "Disp x\r\n";
        program += "If X>1 Then\r\n";
        program += "x+1\x16x:Disp \"max\",xmin\r\n";
    }
    // Truncating to exactly `bytes` may cut the last line short, so sizes stay as asked even if
    // the final line is partial.
    program.resize(bytes);
    return program;
}

// The baseline: std::search over the same bytes for the same query, counting every match.
std::size_t countWithStdSearch(const std::string &program, std::string_view query)
{
    std::size_t count = 0;
    // Restarting one byte past each match start makes overlapping matches count too, and the loop
    // ends when std::search reaches the end.
    for (auto it = program.begin();; ++it) {
        it = std::search(it, program.end(), query.begin(), query.end());
        if (it == program.end())
            return count;
        ++count;
    }
}

// The loop stops only when find reports no match, so it depends on each call on the same engine
// moving past the previous match; a new engine per call starts every timed run at the top.
std::size_t walkToTheEnd(const std::string &program, const SearchQuery &query)
{
    SearchEngine engine;
    std::size_t count = 0;
    while (engine.find(program, query).match)
        ++count;
    return count;
}

using Clock = std::chrono::steady_clock;

// Runs the work and the baseline in each iteration; reports how many times longer the work takes.
void againstStdSearch(benchmark::State &state, const SearchQuery &query,
                      const std::function<std::size_t(const std::string &)> &work)
{
    // The program is built once, outside the timed loop.
    const std::string program = programOfSize(static_cast<std::size_t>(state.range(0)));
    Clock::duration workTime{};
    Clock::duration baselineTime{};
    for (auto _ : state) {
        // Both are timed in the same iteration and the ratio is taken over their sums, so machine
        // load shifts both alike.
        const auto start = Clock::now();
        benchmark::DoNotOptimize(countWithStdSearch(program, query.text));
        const auto searched = Clock::now();
        benchmark::DoNotOptimize(work(program));
        workTime += Clock::now() - searched;
        baselineTime += searched - start;
    }
    state.counters["vs_std_search"] =
        std::chrono::duration<double>(workTime).count() / std::chrono::duration<double>(baselineTime).count();
    // This counts exact, case-sensitive byte matches of the text, not what the work under test
    // found, and runs after the timing ends.
    state.counters["occurrences"] = static_cast<double>(countWithStdSearch(program, query.text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * program.size()));
}

void BM_FindWalkIgnoringCase(benchmark::State &state)
{
    const SearchQuery query{"x"};
    againstStdSearch(state, query, [&](const std::string &program) { return walkToTheEnd(program, query); });
}

void BM_FindWalkWholeWord(benchmark::State &state)
{
    const SearchQuery query{"x", false, true};
    againstStdSearch(state, query, [&](const std::string &program) { return walkToTheEnd(program, query); });
}

void BM_ReplaceAll(benchmark::State &state)
{
    const SearchQuery query{"Disp"};
    // The result's size gives DoNotOptimize a value tied to the whole rewritten program.
    againstStdSearch(state, query,
                     [&](const std::string &program) { return replaceAll(program, query, "Output").program.size(); });
}

// The sizes are 64 KiB, 1 MiB and 10 MiB.
BENCHMARK(BM_FindWalkIgnoringCase)->Arg(64 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindWalkWholeWord)->Arg(64 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReplaceAll)->Arg(64 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace qarmel
