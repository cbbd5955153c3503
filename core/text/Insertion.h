// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// The one rule by which every command adds text to the program: insert at a caret position,
// replacing nothing, and leave the caret after the inserted text.
namespace qarmel {

// The text and the one-line fields never hold code 0: everything from the first code 0 on is dropped.
std::string_view cutAtCodeZero(std::string_view text);

// A command's position as a whole position in a text of the given length: the nearest whole
// number, the end of the text when beyond it. Throws Failure when negative.
int roundCursor(double cursor, int length);

// As roundCursor, and the start of a line break when the position falls inside one.
int resolveCursor(double cursor, std::string_view program);

} // namespace qarmel
