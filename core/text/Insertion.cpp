// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/Insertion.h"

#include "core/common/Failure.h"
#include "core/text/CharacterCodes.h"

#include <cmath>

namespace qarmel {

std::string_view cutAtCodeZero(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

int roundCursor(double cursor, int length)
{
    const double rounded = std::nearbyint(cursor);
    // Written as a negated comparison so that NaN, for which every comparison is false, is
    // rejected along with negative positions.
    if (!(rounded >= 0))
        throw Failure("Invalid caret position");
    return rounded >= length ? length : static_cast<int>(rounded);
}

int resolveCursor(double cursor, std::string_view program)
{
    const auto pos = static_cast<std::size_t>(roundCursor(cursor, static_cast<int>(program.size())));
    if (pos == program.size())
        return static_cast<int>(pos);
    // A position between the 13 and the 10 of a line break moves back to the 13, so an insertion
    // never splits the pair: in "a\r\nb", 2 becomes 1.
    const bool insideLineBreak = pos > 0 && static_cast<Code>(program[pos - 1]) == kLineBreakFirst
                                 && static_cast<Code>(program[pos]) == kLineBreakSecond;
    return static_cast<int>(insideLineBreak ? pos - 1 : pos);
}

} // namespace qarmel
