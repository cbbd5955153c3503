// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "bench/common/SampleProgram.h"

#include <benchmark/benchmark.h>

// What inserting into a program is measured against: the same insert into a plain std::string
// of the same 64 KB, copied first as each insertion benchmark copies or keeps its program.
inline constexpr int kBaselineProgramSize = 64 * 1024;

inline void BM_BaselineStringInsert(benchmark::State &state)
{
    const std::string program = sampleProgram(kBaselineProgramSize);
    for (auto _ : state) {
        std::string copy = program;
        copy.insert(kBaselineProgramSize / 2, "Disp x");
        benchmark::DoNotOptimize(copy);
    }
}
