// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/DisplayName.h"

#include "core/text/CharacterCodes.h"

namespace qarmel {

void appendUtf8Of(std::string &text, std::string_view codes)
{
    for (const char c : codes) {
        // Each code maps to one code point, which takes one, two or three UTF-8 bytes by its size;
        // for example U+03C0 is below 0x800, so it becomes 0xCF then 0x80.
        const char32_t u = glyphOf(static_cast<Code>(c));
        if (u < 0x80) {
            text += static_cast<char>(u);
        } else if (u < 0x800) {
            text += static_cast<char>(0xC0 | (u >> 6));
            text += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            text += static_cast<char>(0xE0 | (u >> 12));
            text += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            text += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
}

std::string utf8Of(std::string_view codes)
{
    std::string text;
    // One byte per code is exact when every glyph is ASCII and only a starting size otherwise.
    text.reserve(codes.size());
    appendUtf8Of(text, codes);
    return text;
}

} // namespace qarmel
