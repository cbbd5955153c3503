// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Turns a program or function stored tokenized (as it is after running on the calculator) back
// into the text the calculator's editor shows: the parameter line, then Prgm or Func, the
// statements and EndPrgm or EndFunc, with "\r\n" line breaks.
namespace qarmel {

// Whether a program or function body (the variable's bytes after its size word, ending in the
// 0xDC mark) is tokenized rather than text: the text form's flag bit is clear.
bool isTokenizedBody(std::string_view body);

// The program text of a tokenized body. Throws Failure naming the problem and its offset in the
// file (the body starts at `fileOffset`) for an unknown tag, a value running past the data, or an
// expression that does not close. Linear in the size of the body.
std::string detokenize(std::string_view body, std::size_t fileOffset = 0);

} // namespace qarmel
