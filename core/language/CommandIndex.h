// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CommandTable.h"
#include "core/language/WordKey.h"
#include "core/language/WordKeyTable.h"

#include <array>
#include <cstdint>

// The built-in names as the compiler sees them, and their index by packed name (see WordKey.h),
// built by the compiler: the lexer probes it for every word, inline.
namespace qarmel::detail {

inline constexpr Command kCommands[] = {
#include "core/language/CommandTableData.inc"
};

// Open addressing over the packed names (WordKeyTable.h): a word that is no built-in mostly costs one
// look at the keys alone.
class CommandIndex {
public:
    constexpr CommandIndex()
    {
        for (std::size_t i = 0; i < std::size(kCommands); ++i) {
            const std::uint64_t key = *wordKey(kCommands[i].name);
            const std::size_t slot = findWordKeySlot(m_keys, key, kShift);
            m_keys[slot] = key;
            m_commands[slot] = static_cast<std::int16_t>(i);
            const std::size_t bit = bitOf(key);
            m_mayHold[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }

    // The index in kCommands of the name with that key, or -1.
    constexpr int find(std::uint64_t key) const
    {
        const std::size_t slot = findWordKeySlot(m_keys, key, kShift);
        return m_keys[slot] == key ? m_commands[slot] : -1;
    }

    // A one-hash Bloom filter over the keys: false for most keys of no built-in, from one bit of 512
    // bytes that stay cached, so a caller that mostly meets the user's names tells them without a
    // probe into the keys. The lexer, which
    // mostly meets built-ins, probes at once.
    constexpr bool mayHold(std::uint64_t key) const
    {
        const std::size_t bit = bitOf(key);
        return (m_mayHold[bit / 64] >> (bit % 64) & 1) != 0;
    }

private:
    static constexpr int kShift = 64 - 11;
    static constexpr std::size_t kSlotCount = std::size_t{1} << (64 - kShift);

    static constexpr int kFilterShift = 64 - 12;
    static constexpr std::size_t kFilterBits = std::size_t{1} << (64 - kFilterShift);

    static constexpr std::size_t bitOf(std::uint64_t key) { return wordKeyHome(key, kFilterShift); }

    std::array<std::uint64_t, kSlotCount> m_keys{};
    std::array<std::int16_t, kSlotCount> m_commands{};
    // Last, so that the keys the lexer probes keep their place: before them it slowed checking by 4%.
    std::array<std::uint64_t, kFilterBits / 64> m_mayHold{};
};

inline constexpr CommandIndex kCommandIndex;

} // namespace qarmel::detail
