#pragma once

#include "core/text/CharacterCodes.h"

#include <array>
#include <string_view>

// Case folding for searches that ignore case. A to Z fold onto a to z, and the Latin-1 capitals
// 192..222 (except 215, the multiplication sign) onto 224..254. The Greek capitals do not fold:
// on the calculator the capitals stand for other things than their small letters (the sum and
// product signs, Delta for differences), so a search for pi must not stop at a product.
namespace qarmel {

inline constexpr auto kFoldedCodes = [] {
    std::array<Code, kCodeCount> folded{};
    for (int code = 0; code < kCodeCount; ++code) {
        const bool capital = (code >= 'A' && code <= 'Z') || (code >= 192 && code <= 222 && code != 215);
        folded[code] = static_cast<Code>(capital ? code + 32 : code);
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
