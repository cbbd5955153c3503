// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Blocks.h"

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

// How many closers of a kind later in a program are left for blocks open now: the block tracker
// asks this when a closer does not fit the innermost open block, to tell a closer of the wrong
// kind (the blocks around it still get their own closers later) from blocks left open (they do
// not). The block words are read in one pass, on the first question only: a program whose blocks
// pair never asks.
namespace qarmel {

class LaterClosers {
public:
    explicit LaterClosers(std::string_view program) : m_program(program) {}

    // The closers of `kind` after `position`, less the openers of `kind` after it.
    std::ptrdiff_t spareAfter(BlockKind kind, int position);

private:
    void read();

    std::string_view m_program;
    bool m_read = false;
    // Ascending positions, by kind.
    std::array<std::vector<int>, kBlockKindCount> m_closers;
    std::array<std::vector<int>, kBlockKindCount> m_openers;
};

} // namespace qarmel
