// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

// Open addressing over word keys (WordKey.h), shared by the built-in command index, the sets of
// labels and names, and the scans' name sets. A slot is the top bits of the key times 2^64 / φ
// (Fibonacci hashing), so keys that differ only in their last codes (v1, v2, …) spread; a clash
// goes to the next slot (linear probing). A key is never 0, since a word has at least one code, so
// 0 marks a free slot.
namespace qarmel {

// The slot of a key in a table of 2^(64 - shift) slots, before any clash.
constexpr std::size_t wordKeyHome(std::uint64_t key, int shift)
{
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift);
}

// The slot holding the key, or the free slot where it would go. The table's size is 2^(64 - shift)
// and it always has a free slot.
constexpr std::size_t findWordKeySlot(std::span<const std::uint64_t> slots, std::uint64_t key, int shift)
{
    const std::size_t mask = slots.size() - 1;
    std::size_t slot = wordKeyHome(key, shift);
    while (slots[slot] != 0 && slots[slot] != key)
        slot = (slot + 1) & mask;
    return slot;
}

// A set of word keys in one flat table that stays at most half full: adding a key allocates
// nothing until the table doubles.
class WordKeySet {
public:
    WordKeySet() = default;

    // Room for about `expected` keys from the start, so that filling the set rehashes nothing.
    explicit WordKeySet(std::size_t expected)
    {
        std::size_t slots = m_slots.size();
        for (; slots < 2 * expected; slots *= 2)
            --m_shift;
        m_slots.assign(slots, 0);
    }

    // Adds the key; tells whether it was new. Inline: a scan adds a name at every assignment.
    [[gnu::always_inline]] bool insert(std::uint64_t key)
    {
        const std::size_t slot = findWordKeySlot(m_slots, key, m_shift);
        if (m_slots[slot] == key)
            return false;
        m_slots[slot] = key;
        if (++m_count * 2 > m_slots.size())
            grow();
        return true;
    }

    bool contains(std::uint64_t key) const { return m_slots[findWordKeySlot(m_slots, key, m_shift)] == key; }

private:
    // Doubles the table, so that probes stay short.
    [[gnu::noinline]] void grow()
    {
        std::vector<std::uint64_t> old(m_slots.size() * 2);
        old.swap(m_slots);
        --m_shift;
        for (const std::uint64_t key : old) {
            if (key != 0)
                m_slots[findWordKeySlot(m_slots, key, m_shift)] = key;
        }
    }

    std::vector<std::uint64_t> m_slots = std::vector<std::uint64_t>(16);
    std::size_t m_count = 0;
    int m_shift = 64 - 4; // 64 less the bits of a slot index
};

} // namespace qarmel
