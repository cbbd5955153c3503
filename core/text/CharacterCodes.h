// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// The calculator's 256 character codes and the Unicode character that stands for each on screen.
// The mapping is one-to-one: glyphOf and codeOf are inverse over all 256 codes.
namespace qarmel {

using Code = unsigned char;
inline constexpr int kCodeCount = 256;

inline constexpr Code kLineBreakFirst = 13;
inline constexpr Code kLineBreakSecond = 10;
inline constexpr Code kStoreArrow = 22;
inline constexpr Code kCommentMark = 169;

char16_t glyphOf(Code code);
std::string_view nameOf(Code code);
std::optional<Code> codeOf(char16_t glyph);

} // namespace qarmel
