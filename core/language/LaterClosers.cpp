// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/LaterClosers.h"

#include "core/language/Statements.h"

#include <algorithm>

namespace qarmel {
namespace {

std::ptrdiff_t countAfter(const std::vector<int> &positions, int position)
{
    // upper_bound gives the first position greater than `position`, so a word at `position` itself
    // is not counted; the vector must be ascending.
    return positions.end() - std::upper_bound(positions.begin(), positions.end(), position);
}

} // namespace

std::ptrdiff_t LaterClosers::spareAfter(BlockKind kind, int position)
{
    // The words are read on the first question only; later questions reuse the lists.
    if (!m_read)
        read();
    const auto k = static_cast<std::size_t>(kind);
    // With closers of a kind at 40 and 90 and an opener at 60, asking after 30 gives 2 - 1 = 1.
    // The result goes below 0 when more blocks of the kind open later than close.
    return countAfter(m_closers[k], position) - countAfter(m_openers[k], position);
}

void LaterClosers::read()
{
    m_read = true;
    // The positions are pushed in the order the statements come, and countAfter's binary search
    // relies on them being ascending. Middle and Then words go into neither list.
    forEachStatement(m_program, [&](std::span<const Token> statement) {
        forEachBlockWord(statement, [&](const StatementBlockWord &word) {
            const auto k = static_cast<std::size_t>(word.word.kind);
            if (word.word.role == BlockWordRole::Closes)
                m_closers[k].push_back(word.token->position);
            else if (word.word.role == BlockWordRole::Opens)
                m_openers[k].push_back(word.token->position);
        });
    });
}

} // namespace qarmel
