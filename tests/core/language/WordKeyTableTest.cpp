// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/WordKeyTable.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_set>

namespace qarmel {
namespace {

// Keys that differ only in their top code (v1, v2, …), the case the slot hash has to spread, and
// keys that differ only in their first code.
std::uint64_t keyOf(int i)
{
    return i % 2 == 0 ? (std::uint64_t{'v'} | std::uint64_t(i) << 8) : (std::uint64_t(i) << 1 | 1);
}

// The table agrees with a plain set, whether it grew from the smallest size or was sized first.
TEST(WordKeySet, AgreesWithAPlainSet)
{
    for (const std::size_t expected : {std::size_t{0}, std::size_t{3000}}) {
        WordKeySet keys(expected);
        std::unordered_set<std::uint64_t> plain;
        for (int i = 1; i < 3000; i += 3) {
            EXPECT_EQ(keys.insert(keyOf(i)), plain.insert(keyOf(i)).second) << i;
            EXPECT_EQ(keys.insert(keyOf(i / 2 + 1)), plain.insert(keyOf(i / 2 + 1)).second) << i;
        }
        for (int i = 1; i < 4000; ++i)
            EXPECT_EQ(keys.contains(keyOf(i)), plain.contains(keyOf(i))) << i << " of " << expected;
    }
}

// A fixed table built at compile time finds what it was given and the free slot for anything else.
TEST(WordKeySlot, FindsTheKeyOrTheFreeSlotWhereItWouldGo)
{
    constexpr int kShift = 64 - 3;
    std::uint64_t slots[8] = {};
    for (const std::uint64_t key : {std::uint64_t{'a'}, std::uint64_t{'b'}, std::uint64_t{'c'}})
        slots[findWordKeySlot(slots, key, kShift)] = key;
    for (const std::uint64_t key : {std::uint64_t{'a'}, std::uint64_t{'b'}, std::uint64_t{'c'}})
        EXPECT_EQ(slots[findWordKeySlot(slots, key, kShift)], key);
    EXPECT_EQ(slots[findWordKeySlot(slots, 'd', kShift)], 0u);
}

} // namespace
} // namespace qarmel
