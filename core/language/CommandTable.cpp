#include "core/language/CommandTable.h"

#include "core/language/WordKey.h"

#include <array>

namespace qarmel {
namespace {

constexpr Command kCommands[] = {
#include "core/language/CommandTableData.inc"
};

// Open addressing over the packed names: the lexer asks once per word, so a probe must be cheap.
// Built by the compiler, so a probe needs no check that the index is ready.
class CommandIndex {
public:
    constexpr CommandIndex()
    {
        m_slots.fill(kEmpty);
        for (std::size_t i = 0; i < std::size(kCommands); ++i) {
            const std::uint64_t key = *wordKey(kCommands[i].name);
            std::size_t slot = slotOf(key);
            while (m_slots[slot] != kEmpty)
                slot = (slot + 1) % kSlotCount;
            m_slots[slot] = static_cast<std::int16_t>(i);
            m_keys[slot] = key;
        }
    }

    constexpr int find(std::uint64_t key) const
    {
        for (std::size_t slot = slotOf(key); m_slots[slot] != kEmpty; slot = (slot + 1) % kSlotCount) {
            if (m_keys[slot] == key)
                return m_slots[slot];
        }
        return -1;
    }

private:
    static constexpr std::size_t kSlotCount = 2048;
    static constexpr std::int16_t kEmpty = -1;

    static constexpr std::size_t slotOf(std::uint64_t key)
    {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 53) % kSlotCount;
    }

    std::array<std::int16_t, kSlotCount> m_slots{};
    std::array<std::uint64_t, kSlotCount> m_keys{};
};

constexpr CommandIndex kCommandIndex;

} // namespace

std::span<const Command> commands()
{
    return kCommands;
}

int commandIndexOfKey(std::uint64_t key)
{
    return kCommandIndex.find(key);
}

int commandIndexOf(std::string_view name)
{
    const std::optional<std::uint64_t> key = wordKey(name);
    return key ? kCommandIndex.find(*key) : -1;
}

const Command *findCommand(std::string_view name)
{
    const int index = commandIndexOf(name);
    return index < 0 ? nullptr : &kCommands[index];
}

} // namespace qarmel
