// Save and open through the core against a plain copy of the same bytes, measured in the same
// run: the "copy" rows are the baseline, and each other row reports its time as a ratio to it
// in the counter "x_copy".

#include "core/files/GraphLinkText.h"
#include "core/files/VariableFile.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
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

double secondsPerCopy(const std::string &bytes)
{
    constexpr int kRounds = 50;
    std::string copy;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRounds; ++i) {
        copy = std::string(bytes.data(), bytes.size());
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kRounds;
}

// Runs `work` and reports its time per iteration over the copy time of `bytes`.
template <typename Work>
void againstCopy(benchmark::State &state, const std::string &bytes, Work work)
{
    const double copySeconds = secondsPerCopy(bytes);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        benchmark::DoNotOptimize(work());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["x_copy"] = seconds / static_cast<double>(state.iterations()) / copySeconds;
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void Copy(benchmark::State &state)
{
    const std::string text = programOfSize(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        std::string copy(text.data(), text.size());
        benchmark::DoNotOptimize(copy.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void SaveGraphLinkText(benchmark::State &state)
{
    const CalculatorProgram program{programOfSize(static_cast<std::size_t>(state.range(0))), "bench", ""};
    const Progress bar = [](int percent) { benchmark::DoNotOptimize(percent); };
    againstCopy(state, program.text, [&] { return graphLinkText(program, u"/tmp/bench.txt", bar); });
}

void OpenGraphLinkText(benchmark::State &state)
{
    const std::string file =
        graphLinkText({programOfSize(static_cast<std::size_t>(state.range(0))), "bench", ""}, u"/tmp/bench.txt");
    againstCopy(state, file, [&] { return readGraphLinkText(file); });
}

// A calculator file holds at most 64 KB of text, so only the smaller size applies.
void SaveVariableFile(benchmark::State &state)
{
    const CalculatorProgram program{programOfSize(static_cast<std::size_t>(state.range(0))), "bench", "main"};
    againstCopy(state, program.text, [&] { return variableFile(Calculator::Ti92Plus, program); });
}

void OpenVariableFile(benchmark::State &state)
{
    const std::string file =
        variableFile(Calculator::Ti92Plus, {programOfSize(static_cast<std::size_t>(state.range(0))), "bench", "main"});
    againstCopy(state, file, [&] { return readVariableFile(file); });
}

constexpr std::int64_t k64K = 64 << 10;
constexpr std::int64_t k1M = 1 << 20;
constexpr std::int64_t k10M = 10 << 20;

BENCHMARK(Copy)->Arg(k64K)->Arg(k1M)->Arg(k10M);
BENCHMARK(SaveGraphLinkText)->Arg(k64K)->Arg(k1M)->Arg(k10M);
BENCHMARK(OpenGraphLinkText)->Arg(k64K)->Arg(k1M)->Arg(k10M);
BENCHMARK(SaveVariableFile)->Arg(k64K);
BENCHMARK(OpenVariableFile)->Arg(k64K);

} // namespace
} // namespace qarmel
