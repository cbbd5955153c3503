// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Calculator names and command names ignore the case of the Latin letters only; codes above 127
// (Greek letters and signs) are compared as they are. This is the one folding of A to Z: the
// file names and signatures, the lexer's name codes and the search's wider folding build on it.
namespace qarmel {

constexpr char foldedCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string foldedCase(std::string_view text)
{
    std::string folded(text);
    for (char &c : folded)
        c = foldedCase(c);
    return folded;
}

} // namespace qarmel
