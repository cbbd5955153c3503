// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CodeMasks.h"

#include <bit>
#include <cstdint>
#include <string_view>

// The places where the assignment scan has something to read: store arrows, and the colons and
// line breaks that end statements, outside strings and comments. A line break stops at its line
// feed; a line feed without a carriage return before it is a character, not a break. They are found 64 codes at a
// time: a block's strings come out of the parity of its quotes, and only its comments and the
// strings a line break ends take a step each.
namespace qarmel {

class ProgramStops {
public:
    explicit ProgramStops(std::string_view program);

    // The next stop in text order; the program's size after the last. Inline: the scan asks for
    // every stop, and most come from the block already loaded.
    std::size_t next()
    {
        while (m_pending == 0) {
            if (!loadNext())
                return m_program.size();
        }
        const std::size_t stop = m_block + static_cast<std::size_t>(std::countr_zero(m_pending));
        m_pending &= m_pending - 1;
        return stop;
    }

    // Goes on from `p`, which follows the last stop given and stands outside any string or comment
    // (a statement's start, or its end when it was read past stops).
    void resumeAt(std::size_t p)
    {
        if (p - m_block < kMaskWidth)
            m_pending &= ~std::uint64_t{0} << (p - m_block);
        else
            restartAt(p);
    }

private:
    // Loads the block after the loaded one; false past the program's end.
    bool loadNext();
    void restartAt(std::size_t p);
    void load(std::size_t from);

    std::string_view m_program;
    std::size_t m_block = 0; // where the loaded block starts
    std::uint64_t m_pending = 0; // its stops not given yet, one bit each
    bool m_inString = false; // at the next block's start
    bool m_inComment = false;
};

} // namespace qarmel
