// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/FoldedCase.h"

#include <cstdint>
#include <optional>
#include <string_view>

// A word of up to 8 codes packed into one number with its Latin letters folded to lower case, so
// that built-in names are found by one hashed probe and compared ignoring case.
namespace qarmel {

inline constexpr std::size_t kLongestWord = 8;

constexpr std::optional<std::uint64_t> wordKey(std::string_view word)
{
    if (word.empty() || word.size() > kLongestWord)
        return std::nullopt;
    std::uint64_t key = 0;
    for (std::size_t i = 0; i < word.size(); ++i)
        key |= std::uint64_t{static_cast<unsigned char>(foldedCase(word[i]))} << (8 * i);
    return key;
}

} // namespace qarmel
