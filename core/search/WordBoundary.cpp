// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search/WordBoundary.h"

namespace qarmel {
namespace {

constexpr std::string_view kBeforeWord = " \n\r(.,;:[{";
constexpr std::string_view kAfterWord = " \r\n).,;:]}";

} // namespace

// Neighbours are read only away from the text's ends, so start plus length must not exceed the
// size. Example: in "x+y", "y" is not a whole word, since "+" is no boundary.
bool isWholeWord(std::string_view program, std::size_t start, std::size_t length)
{
    const std::size_t end = start + length;
    const bool opens = start == 0 || kBeforeWord.find(program[start - 1]) != std::string_view::npos;
    const bool closes = end == program.size() || kAfterWord.find(program[end]) != std::string_view::npos;
    return opens && closes;
}

} // namespace qarmel
