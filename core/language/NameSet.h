// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/WordKeyTable.h"

#include <cstdint>
#include <string_view>
#include <unordered_set>

// A set of names compared as the calculator compares them (Latin letters in any case). A name of
// up to 8 codes, as nearly every label and parameter is, is kept as its packed key in one flat
// table, so that collecting a program's labels allocates nothing per label.
namespace qarmel {

class NameSet {
public:
    // Adds the name; tells whether it was not there yet. The text must outlive the set.
    bool insert(std::string_view name);
    bool contains(std::string_view name) const;

private:
    struct FoldedHash {
        std::size_t operator()(std::string_view name) const noexcept;
    };
    struct FoldedEqual {
        bool operator()(std::string_view a, std::string_view b) const noexcept;
    };

    WordKeySet m_keys;
    std::unordered_set<std::string_view, FoldedHash, FoldedEqual> m_longNames;
};

} // namespace qarmel
