#include "core/language/NameSet.h"

#include "core/language/WordKey.h"
#include "core/text/FoldedCase.h"

#include <algorithm>

namespace qarmel {

std::size_t NameSet::FoldedHash::operator()(std::string_view name) const noexcept
{
    std::size_t hash = 14695981039346656037ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(foldedCase(c))) * 1099511628211ull;
    return hash;
}

bool NameSet::FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldedCase(x) == foldedCase(y); });
}

void NameSet::grow()
{
    std::vector<std::uint64_t> keys(std::max<std::size_t>(16, m_keys.size() * 2), 0);
    keys.swap(m_keys);
    for (const std::uint64_t key : keys) {
        if (key == 0)
            continue;
        std::size_t slot = slotOf(key);
        while (m_keys[slot] != 0)
            slot = (slot + 1) & (m_keys.size() - 1);
        m_keys[slot] = key;
    }
}

bool NameSet::insert(std::string_view name)
{
    const std::optional<std::uint64_t> key = wordKey(name);
    if (!key)
        return m_longNames.insert(name).second;
    if (2 * (m_count + 1) > m_keys.size())
        grow();
    std::size_t slot = slotOf(*key);
    for (; m_keys[slot] != 0; slot = (slot + 1) & (m_keys.size() - 1)) {
        if (m_keys[slot] == *key)
            return false;
    }
    m_keys[slot] = *key;
    ++m_count;
    return true;
}

bool NameSet::contains(std::string_view name) const
{
    const std::optional<std::uint64_t> key = wordKey(name);
    if (!key)
        return m_longNames.contains(name);
    if (m_keys.empty())
        return false;
    for (std::size_t slot = slotOf(*key); m_keys[slot] != 0; slot = (slot + 1) & (m_keys.size() - 1)) {
        if (m_keys[slot] == *key)
            return true;
    }
    return false;
}

} // namespace qarmel
