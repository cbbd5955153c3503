// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/ProgramStops.h"

#include "core/language/StringsAndComments.h"

namespace qarmel {
namespace {

// Bit i set when an odd number of bits 0 to i are set: inside a string, counting its opening
// quote and not its closing one.
std::uint64_t prefixParity(std::uint64_t bits)
{
    // Written out: as a loop the compiler keeps the counter and shifts by a register.
    bits ^= bits << 1;
    bits ^= bits << 2;
    bits ^= bits << 4;
    bits ^= bits << 8;
    bits ^= bits << 16;
    bits ^= bits << 32;
    return bits;
}

std::uint64_t lowestBit(std::uint64_t bits)
{
    return bits & (~bits + 1);
}

} // namespace

ProgramStops::ProgramStops(std::string_view program) : m_program(program)
{
    load(0);
}

bool ProgramStops::loadNext()
{
    if (m_block + kMaskWidth >= m_program.size())
        return false;
    load(m_block + kMaskWidth);
    return true;
}

void ProgramStops::restartAt(std::size_t p)
{
    m_inString = false;
    m_inComment = false;
    load(p);
}

void ProgramStops::load(std::size_t from)
{
    m_block = from;
    // Store arrows and colons are alike here: stops outside strings and comments.
    const auto masks = codeMasks<AnyOf<kQuote>, AnyOf<kCommentMark>, AnyOf<kStoreArrow, ':'>, AnyOf<kLineBreakSecond>,
                                 AnyOf<kLineBreakFirst>>(m_program, from);
    std::uint64_t quotes = masks[0];
    std::uint64_t comments = masks[1];
    std::uint64_t stops = masks[2];
    // A line break is the line feed of a "\r\n"; a line feed alone is a character like any other.
    const std::uint64_t returnBefore = from > 0 && static_cast<Code>(m_program[from - 1]) == kLineBreakFirst ? 1 : 0;
    const std::uint64_t breaks = masks[3] & ((masks[4] << 1) | returnBefore);
    std::uint64_t commented = 0;
    const auto comment = [&](std::uint64_t range) {
        quotes &= ~range;
        comments &= ~range;
        stops &= ~range;
        commented |= range;
    };
    // A comment carried over runs to the first line break.
    if (m_inComment)
        comment(breaks != 0 ? lowestBit(breaks) - 1 : ~std::uint64_t{0});
    const std::uint64_t carried = m_inString ? ~std::uint64_t{0} : 0;
    std::uint64_t inString = prefixParity(quotes) ^ carried;
    // Strings and comments end as StringsAndComments.h has it: the first line break inside a string
    // ends it as a closing quote would; the first comment mark outside strings hides everything up
    // to its line's end. Either changes only what follows it, so the parity is taken again.
    for (std::uint64_t odd; (odd = (breaks & inString) | (comments & ~inString)) != 0;) {
        const std::uint64_t first = lowestBit(odd);
        if ((first & breaks) != 0) {
            quotes |= first;
        } else {
            const std::uint64_t breaksAfter = breaks & ~(first | (first - 1));
            comment(breaksAfter != 0 ? lowestBit(breaksAfter) - first : ~(first - 1));
        }
        inString = prefixParity(quotes) ^ carried;
    }
    const std::uint64_t lastBit = std::uint64_t{1} << (kMaskWidth - 1);
    const bool full = m_program.size() - from >= kMaskWidth;
    m_inString = full && (inString & lastBit) != 0;
    m_inComment = full && (commented & lastBit) != 0;
    m_pending = (stops & ~inString) | breaks;
}

} // namespace qarmel
