// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/Blocks.h"
#include "core/language/Checker.h"
#include "core/language/LaterClosers.h"
#include "core/language/Statements.h"

#include <algorithm>
#include <array>
#include <vector>

// Pairs block words as they come, in text order, and says what is wrong with the pairing.
namespace qarmel {

class BlockTracker {
public:
    // Pairs the block words of `program`. Diagnostics go to `diagnostics` when given; the
    // structure is kept only when asked for.
    explicit BlockTracker(std::string_view program, std::vector<Diagnostic> *diagnostics = nullptr,
                          bool keepsStructure = true)
        : m_laterClosers(program), m_diagnostics(diagnostics), m_keepsStructure(keepsStructure)
    {
    }

    // Tells whether the word opens a block (of its kind).
    bool take(const StatementBlockWord &word);

    // Every block still open is never closed.
    void finish();

    // The number of blocks open.
    std::size_t depth() const { return m_open.size(); }

    // A For, While or Loop is open inside the innermost Prgm or Func, for a word at `position`. A
    // Prgm or Func inside the loop that gets no closer later was left open and hides no loop.
    bool insideLoop(int position);

    // The block whose opener stands at that position was found left open by the last word taken
    // (or by finish()).
    bool leftOpen(int openerPosition) const
    {
        return std::find(m_leftOpen.begin(), m_leftOpen.end(), openerPosition) != m_leftOpen.end();
    }

    BlockStructure takeStructure() { return std::move(m_structure); }

private:
    struct OpenBlock {
        // Built in place from the opener's fields: copying a word just built, whole, would wait for
        // the separate stores of its fields to land.
        OpenBlock(BlockKind kind, const Token &opener, std::size_t index)
            : kind(kind), opener{opener.position, opener.length}, index(index)
        {
        }

        BlockKind kind;
        WordSpan opener;
        std::size_t index; // in m_structure.blocks, when kept
        bool hasElse = false;
    };

    void addWord(const OpenBlock &open, const Token &token);
    void report(const Token &token, std::string message);
    void stray(const Token &token, std::string message);
    void middle(const StatementBlockWord &word);
    // Before a middle word that does not fit the innermost block: when that block gets no closer
    // later, it and the blocks up to the nearest one the word fits were left open.
    void closeLeftOpen(const Token &token, bool isElseIf);
    void close(const StatementBlockWord &word);
    std::size_t closedBlock(const Token &token, BlockKind kind);
    std::size_t mismatchedCloser(const Token &token, BlockKind kind);
    std::ptrdiff_t openCount(BlockKind kind) const;
    // The index in m_open of the innermost open block of a kind, or of a Prgm or Func; kNone (below
    // every index) for none. Kept per kind, so that no question walks the open blocks: one per word
    // would make a deeply nested program quadratic.
    std::ptrdiff_t nearestOpen(BlockKind kind) const;
    std::ptrdiff_t nearestBody() const;
    // The nearest Prgm or Func below the open block at index `above`.
    std::ptrdiff_t bodyBelow(std::ptrdiff_t above) const;
    // Drops the open blocks from index `size` on.
    void truncate(std::size_t size);
    void reportNeverClosed(const OpenBlock &open);

    BlockStructure m_structure;
    static constexpr std::ptrdiff_t kNone = -1;

    std::vector<OpenBlock> m_open;
    std::vector<int> m_leftOpen; // openers reported never closed by the last word or finish()
    std::array<std::vector<std::ptrdiff_t>, kBlockKindCount> m_openOfKind; // indices in m_open, ascending
    LaterClosers m_laterClosers;
    std::vector<Diagnostic> *m_diagnostics;
    bool m_keepsStructure;
};

} // namespace qarmel
