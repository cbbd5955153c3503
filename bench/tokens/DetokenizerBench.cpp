// SPDX-License-Identifier: GPL-3.0-or-later
// Decoding a tokenized program against a plain backwards pass over the same bytes: every iteration
// times one pass and one decoding in the thread's CPU time, and the counter "x_pass" is the ratio of
// their sums, so load on the machine moves both alike. Sizes from 1 KB up to the largest body a
// variable can hold (its size word counts at most 65535 bytes) show that decoding is linear.

#include "core/tokens/Detokenizer.h"

#include "bench/common/CpuClock.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <numeric>
#include <string>

namespace qarmel {
namespace {

std::string hex(std::string_view text)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < text.size(); i += 3)
        bytes.push_back(static_cast<char>(std::stoi(std::string(text.substr(i, 2)), nullptr, 16)));
    return bytes;
}

// Ordinary lines as the calculator stores them: If x≤10 Then, x+1→x, Disp "count",x, EndIf,
// © note, sin(x)^2+cos(x)^2→y, f(a,b), For i,1,n, EndFor.
const std::string kLines[] = {
    hex("0A 01 1F 08 86 3B E4"),
    hex("08 01 01 1F 8B 08 80"),
    hex("E5 08 00 63 6F 75 6E 74 00 2D 7A E4"),
    hex("10 E4"),
    hex("00 6E 6F 74 65 00 01 E6"),
    hex("02 01 1F 08 45 93 02 01 1F 08 44 93 8B 09 80"),
    hex("E5 0C 0B 10 DA"),
    hex("E5 18 01 01 1F 13 74 E4"),
    hex("00 00 0E E4"),
};

constexpr std::int64_t kLargestBody = 0xFFFF;

// A tokenized program body of at most `size` bytes: () / Prgm / the lines over and over / EndPrgm.
std::string tokenizedProgram(std::size_t size)
{
    const std::string newline = hex("00 E8");
    const std::string tail = newline + hex("19 E4 E5 00 00 00 DC");
    std::string body = hex("E9 12 E4");
    for (std::size_t i = 0;; ++i) {
        const std::string &line = kLines[i % std::size(kLines)];
        if (body.size() + newline.size() + line.size() + tail.size() > size)
            break;
        body += newline + line;
    }
    return body + tail;
}

// Every byte once, from the last to the first, as the decoder walks them.
std::uint32_t plainPass(const std::string &bytes)
{
    std::uint32_t sum = 0;
    for (std::size_t i = bytes.size(); i-- > 0;) {
        sum = sum * 31 + static_cast<unsigned char>(bytes[i]);
    }
    return sum;
}

void PlainPass(benchmark::State &state)
{
    const std::string body = tokenizedProgram(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(plainPass(body));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.SetComplexityN(static_cast<std::int64_t>(body.size()));
}

void Detokenize(benchmark::State &state)
{
    const std::string body = tokenizedProgram(static_cast<std::size_t>(state.range(0)));
    CpuClock::duration passTime{};
    CpuClock::duration decodeTime{};
    for (auto _ : state) {
        const auto start = CpuClock::now();
        benchmark::DoNotOptimize(plainPass(body));
        const auto passed = CpuClock::now();
        benchmark::DoNotOptimize(detokenize(body));
        const auto decoded = CpuClock::now();
        passTime += passed - start;
        decodeTime += decoded - passed;
        state.SetIterationTime(std::chrono::duration<double>(decoded - passed).count());
    }
    state.counters["x_pass"] =
        std::chrono::duration<double>(decodeTime).count() / std::chrono::duration<double>(passTime).count();
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * body.size()));
    state.SetComplexityN(static_cast<std::int64_t>(body.size()));
}

// 1 KB to 32 KB, then the largest body.
void Sizes(benchmark::internal::Benchmark *benchmark)
{
    for (std::int64_t size = 1 << 10; size < kLargestBody; size *= 2)
        benchmark->Arg(size);
    benchmark->Arg(kLargestBody);
}

BENCHMARK(PlainPass)->Apply(Sizes)->Complexity();
// The reported time is the decoding's alone, in thread CPU time.
BENCHMARK(Detokenize)->Apply(Sizes)->UseManualTime()->Complexity();

} // namespace
} // namespace qarmel
