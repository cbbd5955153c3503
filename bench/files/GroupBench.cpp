// SPDX-License-Identifier: GPL-3.0-or-later
// Listing and converting a group file against the least any reader must do with it, measured in
// the same iterations in thread CPU time: a plain pass over the file's bytes plus the decoding of
// its tokenized programs ("x_base"). Linear work keeps x_base flat from 64 KB to 1 MB.

#include "core/files/Conversion.h"
#include "core/files/VariableListing.h"
#include "core/tokens/Detokenizer.h"

#include "bench/common/CpuClock.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace qarmel {
namespace {

void appendLittleEndian(std::string &bytes, std::uint32_t value, int width)
{
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
}

// A text-form program of about 2 KB.
std::string textBody()
{
    std::string text = "()\rPrgm\r";
    while (text.size() < 2000)
        text += "If x\x9C"
                "10 Then:x+1\x16x:Disp \"\xA9 count\",x:EndIf\r";
    return text + "EndPrgm" + std::string("\0\0\0\x19\xE4\xE5\0\0\x08\xDC", 10);
}

// A tokenized program of about 2 KB: () / Prgm / x+1→x over and over / EndPrgm.
std::string tokenizedBody()
{
    const std::string line("\x00\xE8\x08\x01\x01\x1F\x8B\x08\x80", 9); // a line break, then x+1→x
    std::string body("\xE9\x12\xE4", 3);
    while (body.size() < 2000)
        body += line;
    return body + std::string("\x00\xE8\x19\xE4\xE5\x00\x00\x00\xDC", 9);
}

struct Group {
    std::string file;
    std::vector<std::string> tokenizedBodies;
};

// Programs of both forms, a folder entry every 16 of them, up to about `size` bytes.
Group groupOfSize(std::size_t size)
{
    const std::string bodies[] = {textBody(), tokenizedBody()};
    std::vector<std::pair<std::string, const std::string *>> entries; // name, body (none: a folder)
    std::size_t dataSize = 0;
    for (std::size_t i = 0; dataSize < size; ++i) {
        if (i % 16 == 0)
            entries.emplace_back("f" + std::to_string(i / 16), nullptr);
        const std::string &body = bodies[i % 2];
        entries.emplace_back("p" + std::to_string(i), &body);
        dataSize += body.size() + 8;
    }
    Group group;
    std::string &file = group.file;
    file = std::string("**TI89**\x01\x00", 10) + std::string(48, '\0');
    appendLittleEndian(file, static_cast<std::uint32_t>(entries.size()), 2);
    std::size_t offset = 0x3C + 16 * entries.size() + 6;
    for (const auto &[name, body] : entries) {
        appendLittleEndian(file, static_cast<std::uint32_t>(offset), 4);
        file += name + std::string(8 - name.size(), '\0');
        file += static_cast<char>(body ? 0x12 : 0x1F);
        file += std::string(3, '\0');
        if (body)
            offset += body->size() + 8;
    }
    appendLittleEndian(file, static_cast<std::uint32_t>(offset), 4);
    file += "\xA5\x5A";
    for (const auto &[name, body] : entries) {
        if (!body)
            continue;
        std::uint32_t sum = static_cast<std::uint32_t>((body->size() >> 8) + (body->size() & 0xFF));
        for (const char c : *body)
            sum += static_cast<unsigned char>(c);
        file += std::string(4, '\0');
        file += static_cast<char>(body->size() >> 8);
        file += static_cast<char>(body->size() & 0xFF);
        file += *body;
        appendLittleEndian(file, sum & 0xFFFF, 2);
        if (body == &bodies[1])
            group.tokenizedBodies.push_back(*body);
    }
    return group;
}

double seconds(CpuClock::duration time)
{
    return std::chrono::duration<double>(time).count();
}

void ListAndConvertGroup(benchmark::State &state)
{
    const Group group = groupOfSize(static_cast<std::size_t>(state.range(0)));
    CpuClock::duration workTime{};
    CpuClock::duration baseTime{};
    for (auto _ : state) {
        const auto start = CpuClock::now();
        benchmark::DoNotOptimize(std::count(group.file.begin(), group.file.end(), '\x16'));
        for (const std::string &body : group.tokenizedBodies)
            benchmark::DoNotOptimize(detokenize(body));
        const auto based = CpuClock::now();
        benchmark::DoNotOptimize(listVariables(group.file));
        benchmark::DoNotOptimize(convertGroup(group.file, std::nullopt));
        workTime += CpuClock::now() - based;
        baseTime += based - start;
    }
    state.counters["x_base"] = seconds(workTime) / seconds(baseTime);
    state.counters["ns_per_byte"] =
        seconds(workTime) * 1e9 / static_cast<double>(state.iterations()) / static_cast<double>(group.file.size());
}

BENCHMARK(ListAndConvertGroup)->RangeMultiplier(4)->Range(64 << 10, 1 << 20);

} // namespace
} // namespace qarmel
