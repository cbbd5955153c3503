// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string_view>

// The whole-word rule of the find window. Calculator punctuation counts as a boundary, but
// operators such as "=" and "+" do not. The start and the end of the text are boundaries too.
namespace qarmel {

bool isWholeWord(std::string_view program, std::size_t start, std::size_t length);

} // namespace qarmel
