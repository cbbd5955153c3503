#pragma once

#include "core/language/CommandTable.h"
#include "core/language/WordKey.h"

#include <array>
#include <cstdint>

// The built-in names as the compiler sees them, and their index by packed name (see WordKey.h),
// built by the compiler: the lexer probes it for every word, inline.
namespace qarmel::detail {

inline constexpr Command kCommands[] = {
#include "core/language/CommandTableData.inc"
};

// Open addressing over the packed names; a key is never 0, so 0 marks a free slot and a word that
// is no built-in costs one look at the keys alone.
class CommandIndex {
public:
    constexpr CommandIndex()
    {
        for (std::size_t i = 0; i < std::size(kCommands); ++i) {
            const std::uint64_t key = *wordKey(kCommands[i].name);
            std::size_t slot = slotOf(key);
            while (m_keys[slot] != 0)
                slot = (slot + 1) % kSlotCount;
            m_keys[slot] = key;
            m_commands[slot] = static_cast<std::int16_t>(i);
            const std::size_t bit = bitOf(key);
            m_mayHold[bit / 64] |= std::uint64_t{1} << (bit % 64);
        }
    }

    // The index in kCommands of the name with that key, or -1.
    constexpr int find(std::uint64_t key) const
    {
        for (std::size_t slot = slotOf(key);; slot = (slot + 1) % kSlotCount) {
            if (m_keys[slot] == key)
                return m_commands[slot];
            if (m_keys[slot] == 0)
                return -1;
        }
    }

    // False for most keys of no built-in, from one bit of 512 bytes that stay cached: a caller that
    // mostly meets the user's names tells them without a probe into the keys. The lexer, which
    // mostly meets built-ins, probes at once.
    constexpr bool mayHold(std::uint64_t key) const
    {
        const std::size_t bit = bitOf(key);
        return (m_mayHold[bit / 64] >> (bit % 64) & 1) != 0;
    }

private:
    static constexpr std::size_t kSlotCount = 2048;

    static constexpr std::size_t slotOf(std::uint64_t key)
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 53) % kSlotCount;
    }

    static constexpr std::size_t kFilterBits = 4096;

    static constexpr std::size_t bitOf(std::uint64_t key)
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 52) % kFilterBits;
    }

    std::array<std::uint64_t, kSlotCount> m_keys{};
    std::array<std::int16_t, kSlotCount> m_commands{};
    // Last, so that the keys the lexer probes keep their place: before them it slowed checking by 4%.
    std::array<std::uint64_t, kFilterBits / 64> m_mayHold{};
};

inline constexpr CommandIndex kCommandIndex;

} // namespace qarmel::detail
