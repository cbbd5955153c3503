#pragma once

#include "core/text/FoldedCase.h"

#include <algorithm>
#include <string_view>
#include <unordered_set>

// Names compared as the calculator compares them (Latin letters in any case), kept as views into
// the program so that collecting labels and parameters builds no strings.
namespace qarmel {

struct FoldedNameHash {
    std::size_t operator()(std::string_view name) const noexcept
    {
        std::size_t hash = 14695981039346656037ull;
        for (const char c : name)
            hash = (hash ^ static_cast<unsigned char>(foldedCase(c))) * 1099511628211ull;
        return hash;
    }
};

struct FoldedNameEqual {
    bool operator()(std::string_view a, std::string_view b) const noexcept
    {
        return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                          [](char x, char y) { return foldedCase(x) == foldedCase(y); });
    }
};

using FoldedNameSet = std::unordered_set<std::string_view, FoldedNameHash, FoldedNameEqual>;

} // namespace qarmel
