// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/NameSet.h"

#include "core/language/WordKey.h"
#include "core/text/FoldedCase.h"

#include <algorithm>

namespace qarmel {

// Mixes each code into the hash by xor and then a multiply, after folding its case, so that names
// equal under FoldedEqual always hash alike.
std::size_t NameSet::FoldedHash::operator()(std::string_view name) const noexcept
{
    std::size_t hash = 14695981039346656037ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(foldedCase(c))) * 1099511628211ull;
    return hash;
}

// Equal only when both names have the same length and each pair of codes folds to the same code.
bool NameSet::FoldedEqual::operator()(std::string_view a, std::string_view b) const noexcept
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldedCase(x) == foldedCase(y); });
}

bool NameSet::insert(std::string_view name)
{
    const std::optional<std::uint64_t> key = wordKey(name);
    // A name that wordKey packs goes into the flat key table; any other is kept as a view in
    // m_longNames, which is why the text must outlive the set.
    return key ? m_keys.insert(*key) : m_longNames.insert(name).second;
}

bool NameSet::contains(std::string_view name) const
{
    const std::optional<std::uint64_t> key = wordKey(name);
    // Looks where insert would have put the name, by the same wordKey test.
    return key ? m_keys.contains(*key) : m_longNames.contains(name);
}

} // namespace qarmel
