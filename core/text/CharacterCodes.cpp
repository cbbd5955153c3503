// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/CharacterCodes.h"

#include <iterator>
#include <vector>

namespace qarmel {
namespace {

struct CodeEntry {
    char16_t glyph;
    const char *name;
};

// One look-alike per code (data/charset.tsv), all in the Basic Multilingual Plane so that every
// code is exactly one UTF-16 unit on screen, and all drawn by the DejaVu fonts. The control codes
// 1..13 get visible symbols (circled digits, arrows); the two bars (154, 155) and the raised T and
// -1 use the closest single characters Unicode offers.
constexpr CodeEntry kCodes[] = {
#include "core/text/CharacterCodeTable.inc"
};
static_assert(std::size(kCodes) == kCodeCount);

// Indexed by UTF-16 unit, -1 where no code: turning a whole pasted or opened text into codes is
// one table look-up per character.
constexpr int kUtf16Units = 0x10000;

const std::vector<short> &codeByGlyph()
{
    static const auto table = [] {
        std::vector<short> result(kUtf16Units, -1);
        for (int code = 0; code < kCodeCount; ++code)
            result[kCodes[code].glyph] = static_cast<short>(code);
        return result;
    }();
    return table;
}

} // namespace

char16_t glyphOf(Code code)
{
    return kCodes[code].glyph;
}

std::string_view nameOf(Code code)
{
    return kCodes[code].name;
}

std::optional<Code> codeOf(char16_t glyph)
{
    const short code = codeByGlyph()[glyph];
    if (code < 0)
        return std::nullopt;
    return static_cast<Code>(code);
}

} // namespace qarmel
