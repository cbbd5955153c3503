// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/DisplayText.h"

#include "core/text/CharacterCodes.h"

#include <algorithm>

namespace qarmel {
namespace {

// True only when a whole "\r\n" pair starts at i; a 13 at the very end, or one not followed by 10,
// is no line break and shows as its own glyph.
bool isLineBreakAt(std::string_view program, std::size_t i)
{
    return i + 1 < program.size() && static_cast<Code>(program[i]) == kLineBreakFirst
           && static_cast<Code>(program[i + 1]) == kLineBreakSecond;
}

bool isDisplayLineBreak(char16_t c)
{
    // Every line-break spelling a paste may bring is caught here one unit at a time; a "\r\n" pair
    // is folded into one break by the caller.
    return c == u'\n' || c == u'\r' || c == u'\u2028' || c == kDisplayLineBreak;
}

} // namespace

std::u16string toDisplay(std::string_view program)
{
    std::u16string display;
    display.reserve(program.size());
    for (std::size_t i = 0; i < program.size(); ++i) {
        if (isLineBreakAt(program, i)) {
            display.push_back(kDisplayLineBreak);
            // Skips the 10 of the pair, so a line break takes one display unit: "a\r\nb" (4 codes)
            // shows as 3 units.
            ++i;
        } else {
            display.push_back(glyphOf(static_cast<Code>(program[i])));
        }
    }
    return display;
}

EncodedText fromDisplay(std::u16string_view display)
{
    EncodedText encoded;
    encoded.program.reserve(display.size());
    for (std::size_t i = 0; i < display.size(); ++i) {
        const char16_t c = display[i];
        if (isDisplayLineBreak(c)) {
            // A "\r\n" pair counts as one break: its '\n' is consumed here so it does not add a
            // second "\r\n".
            if (c == u'\r' && i + 1 < display.size() && display[i + 1] == u'\n')
                ++i;
            encoded.program += "\r\n";
        } else if (const auto code = codeOf(c)) {
            encoded.program.push_back(static_cast<char>(*code));
        } else if (encoded.leftOut.find(c) == std::u16string::npos) {
            encoded.leftOut.push_back(c);
        }
    }
    return encoded;
}

int displayPosFromProgramPos(std::string_view program, int programPos)
{
    const auto end = static_cast<std::size_t>(std::clamp<int>(programPos, 0, static_cast<int>(program.size())));
    int displayPos = 0;
    for (std::size_t i = 0; i < end; ++i) {
        if (isLineBreakAt(program, i)) {
            // A position between the 13 and the 10 stops before the pair, so it maps to the line
            // break itself: in "a\r\nb", program positions 1 and 2 both give display position 1.
            if (i + 1 == end)
                break;
            ++i;
        }
        ++displayPos;
    }
    return displayPos;
}

int programPosFromDisplayPos(std::string_view program, int displayPos)
{
    std::size_t i = 0;
    for (int shown = 0; shown < displayPos && i < program.size(); ++shown)
        i += isLineBreakAt(program, i) ? 2 : 1;
    return static_cast<int>(i);
}

} // namespace qarmel
