// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CharacterCodes.h"
#include "core/text/FoldedCase.h"

#include <array>
#include <string_view>

// Case folding for searches that ignore case: the names' folding of A to Z (foldedCase), and also
// the Latin-1 capitals 192..222 (except 215, the multiplication sign) onto 224..254. The Greek
// capitals do not fold: on the calculator the capitals stand for other things than their small
// letters (the sum and product signs, Delta for differences), so a search for pi must not stop at
// a product.
namespace qarmel {

inline constexpr auto kFoldedCodes = [] {
    std::array<Code, kCodeCount> folded{};
    for (int code = 0; code < kCodeCount; ++code) {
        const bool latin1Capital = code >= 192 && code <= 222 && code != 215;
        folded[code] =
            latin1Capital ? static_cast<Code>(code + 32) : static_cast<Code>(foldedCase(static_cast<char>(code)));
    }
    return folded;
}();

constexpr Code foldCase(Code code)
{
    return kFoldedCodes[code];
}

constexpr bool sameCodeIgnoringCase(char a, char b)
{
    return foldCase(static_cast<Code>(a)) == foldCase(static_cast<Code>(b));
}

bool equalIgnoringCase(std::string_view a, std::string_view b);

} // namespace qarmel
