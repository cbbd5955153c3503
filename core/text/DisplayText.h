// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Program text is kept as calculator codes (one byte each, line breaks "\r\n"). On screen the
// same text is UTF-16 with one unit per code and one paragraph separator per line break, so a
// line break counts two in program positions and one in display positions.
namespace qarmel {

inline constexpr char16_t kDisplayLineBreak = u'\u2029';

std::u16string toDisplay(std::string_view program);

struct EncodedText {
    std::string program;
    // The characters that have no calculator code, each listed once, in order of appearance.
    std::u16string leftOut;
};

// Accepts every line-break spelling a paste may bring ("\r\n", "\n", "\r", U+2028, U+2029).
EncodedText fromDisplay(std::u16string_view display);

// A program position inside a "\r\n" pair maps to the start of that line break.
int displayPosFromProgramPos(std::string_view program, int programPos);
int programPosFromDisplayPos(std::string_view program, int displayPos);

} // namespace qarmel
