// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <string_view>

// One-code texts as constants, so that key tables can name a code by its number.
namespace qarmel {

inline constexpr auto kEveryCode = [] {
    std::array<char, 256> codes{};
    for (int code = 0; code < 256; ++code)
        codes[code] = static_cast<char>(code);
    return codes;
}();

constexpr std::string_view singleCode(int code)
{
    return {&kEveryCode[code], 1};
}

} // namespace qarmel
