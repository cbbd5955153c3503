// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/FoldedCase.h"

#include <algorithm>
#include <string_view>

// File signatures, extensions and calculator names ignore the case of A..Z only: every other code
// stands for itself.
namespace qarmel {

constexpr bool equalsIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return foldedCase(x) == foldedCase(y); });
}

constexpr bool endsWithIgnoringAsciiCase(std::string_view text, std::string_view suffix)
{
    return text.size() >= suffix.size() && equalsIgnoringAsciiCase(text.substr(text.size() - suffix.size()), suffix);
}

} // namespace qarmel
