// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CodeClasses.h"
#include "core/language/WordKey.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace qarmel {

// A run of name codes: where it ends, and the word key of its first kLongestWord codes (folded,
// see WordKey.h). A longer run keeps the key of its start; the caller compares the run's length
// with kLongestWord where a whole word is meant.
struct NameRun {
    std::size_t end;
    std::uint64_t key;
};

// The run of name codes from p. The key's codes first, then the rest of a longer run: neither loop
// asks, per code, whether the key is full. The lexer and the Local/Delvar scan read every name
// through it.
[[gnu::always_inline]] inline NameRun nameRun(std::string_view text, std::size_t p)
{
    std::uint64_t key = 0;
    std::size_t end = p;
    const std::size_t keyEnd = std::min(text.size(), p + kLongestWord);
    for (unsigned shift = 0; end < keyEnd; ++end, shift += 8) {
        const Code folded = foldedNameCode(text[end]);
        if (folded == 0)
            return {end, key};
        key |= std::uint64_t{folded} << shift;
    }
    while (end < text.size() && foldedNameCode(text[end]) != 0)
        ++end;
    return {end, key};
}

// The key of the whole run from `start`, or 0 when the run is longer than a word key holds.
constexpr std::uint64_t wholeNameKey(NameRun run, std::size_t start)
{
    return run.end - start <= kLongestWord ? run.key : 0;
}

} // namespace qarmel
