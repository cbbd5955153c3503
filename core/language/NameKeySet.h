#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A set of names by their word keys (see WordKey.h), kept in one flat open-addressed table: a scan
// that meets a name at every assignment adds it without allocating. A key is never 0, since a
// name has at least one code, so 0 marks an empty slot.
namespace qarmel {

class NameKeySet {
public:
    NameKeySet() = default;

    // Room for about `expected` keys from the start, so that filling the set rehashes nothing.
    explicit NameKeySet(std::size_t expected)
    {
        std::size_t slots = m_slots.size();
        for (; slots < 2 * expected; slots *= 2)
            --m_shift;
        m_slots.assign(slots, 0);
    }

    // Adds the key; tells whether it was new. Inline: a scan adds a name at every assignment.
    [[gnu::always_inline]] bool insert(std::uint64_t key)
    {
        std::size_t slot = find(key);
        if (m_slots[slot] == key)
            return false;
        m_slots[slot] = key;
        if (++m_count * 2 > m_slots.size())
            grow();
        return true;
    }

    bool contains(std::uint64_t key) const { return m_slots[find(key)] == key; }

private:
    // The slot holding the key, or the empty slot where it would go.
    std::size_t find(std::uint64_t key) const
    {
        const std::size_t mask = m_slots.size() - 1;
        // The product's top bits spread keys that differ only in their last codes (v1, v2, …).
        std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> m_shift);
        while (m_slots[slot] != 0 && m_slots[slot] != key)
            slot = (slot + 1) & mask;
        return slot;
    }

    // Doubles the table, so that it stays at most half full and probes stay short.
    [[gnu::noinline]] void grow()
    {
        std::vector<std::uint64_t> old(m_slots.size() * 2);
        old.swap(m_slots);
        --m_shift;
        for (const std::uint64_t key : old) {
            if (key != 0)
                m_slots[find(key)] = key;
        }
    }

    std::vector<std::uint64_t> m_slots = std::vector<std::uint64_t>(16);
    std::size_t m_count = 0;
    int m_shift = 64 - 4; // 64 less the bits of a slot index
};

} // namespace qarmel
