// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/BlockTracker.h"

#include <algorithm>

namespace qarmel {

// Clears m_leftOpen first, so afterwards it holds only the openers this word reported as never
// closed. Returns true only for an opener.
bool BlockTracker::take(const StatementBlockWord &word)
{
    m_leftOpen.clear();
    const Token &token = *word.token;
    switch (word.word.role) {
    case BlockWordRole::Opens:
        // Each block records its depth, the number of blocks open around it.
        if (m_keepsStructure)
            m_structure.blocks.push_back(
                {word.word.kind, {{token.position, token.length}}, false, static_cast<int>(m_open.size())});
        // Indexes pushed per kind grow with m_open's size, so each kind's list stays ascending, as
        // nearestOpen and bodyBelow's binary search need.
        m_openOfKind[static_cast<std::size_t>(word.word.kind)].push_back(static_cast<std::ptrdiff_t>(m_open.size()));
        // The OpenBlock's index points into m_structure.blocks and is 0, unused, when no structure
        // is kept.
        m_open.emplace_back(word.word.kind, token, m_keepsStructure ? m_structure.blocks.size() - 1 : 0);
        return true;
    case BlockWordRole::Middle:
        middle(word);
        break;
    case BlockWordRole::Closes:
        close(word);
        break;
    case BlockWordRole::Then:
        break;
    }
    return false;
}

void BlockTracker::finish()
{
    m_leftOpen.clear();
    // Every block still open is reported, then both stacks are emptied together.
    for (const OpenBlock &open : m_open)
        reportNeverClosed(open);
    truncate(0);
}

bool BlockTracker::insideLoop(int position)
{
    // Indexes grow inward, so the larger index is the inner block.
    const std::ptrdiff_t loop =
        std::max({nearestOpen(BlockKind::For), nearestOpen(BlockKind::While), nearestOpen(BlockKind::Loop)});
    const std::ptrdiff_t body = nearestBody();
    // A loop inside the innermost Program or Function body counts.
    if (loop > body)
        return true;
    if (loop == kNone)
        return false;
    const BlockKind bodyKind = m_open[static_cast<std::size_t>(body)].kind;
    // A loop outside the body still counts when that body was left open, its kind's later closers
    // being too few, and the loop lies above the next body below: Loop at 0 and Func at 1 with no
    // EndFunc left give true.
    const bool leftOpen = m_laterClosers.spareAfter(bodyKind, position) < openCount(bodyKind);
    return leftOpen && loop > bodyBelow(body);
}

std::ptrdiff_t BlockTracker::nearestOpen(BlockKind kind) const
{
    const std::vector<std::ptrdiff_t> &open = m_openOfKind[static_cast<std::size_t>(kind)];
    return open.empty() ? kNone : open.back();
}

std::ptrdiff_t BlockTracker::nearestBody() const
{
    return std::max(nearestOpen(BlockKind::Program), nearestOpen(BlockKind::Function));
}

// Binary-searches each body kind's ascending list for its last index below `above`: Program at 0
// and Function at 2 and 5, with `above` 5, give 2.
std::ptrdiff_t BlockTracker::bodyBelow(std::ptrdiff_t above) const
{
    std::ptrdiff_t below = kNone;
    for (const BlockKind kind : {BlockKind::Program, BlockKind::Function}) {
        const std::vector<std::ptrdiff_t> &open = m_openOfKind[static_cast<std::size_t>(kind)];
        const auto first = std::lower_bound(open.begin(), open.end(), above);
        if (first != open.begin())
            below = std::max(below, *(first - 1));
    }
    return below;
}

void BlockTracker::truncate(std::size_t size)
{
    // Pops the per-kind entry with each block so the lists keep matching m_open.
    while (m_open.size() > size) {
        m_openOfKind[static_cast<std::size_t>(m_open.back().kind)].pop_back();
        m_open.pop_back();
    }
}

void BlockTracker::addWord(const OpenBlock &open, const Token &token)
{
    if (m_keepsStructure)
        m_structure.blocks[open.index].words.push_back({token.position, token.length});
}

// With no diagnostics list, errors are dropped; the structure is still built.
void BlockTracker::report(const Token &token, std::string message)
{
    if (m_diagnostics)
        m_diagnostics->push_back({token.position, token.length, Severity::Error, std::move(message)});
}

void BlockTracker::stray(const Token &token, std::string message)
{
    // Recorded whether or not the structure is kept.
    m_structure.strayClosers.push_back({token.position, token.length});
    report(token, std::move(message));
}

void BlockTracker::middle(const StatementBlockWord &word)
{
    const Token &token = *word.token;
    const bool isElseIf = word.word.isElseIf;
    const char *name = isElseIf ? "ElseIf" : "Else";
    if (m_open.empty()) {
        stray(token, std::string(name)
                         + (isElseIf ? " must be inside an If ... Then block."
                                     : " must be inside an If ... Then or a Try block."));
        return;
    }
    // Else fits If or Try, ElseIf only If.
    const auto fits = [isElseIf](BlockKind kind) {
        return kind == BlockKind::If || (!isElseIf && kind == BlockKind::Try);
    };
    // An unfitting innermost block may have been left open; closeLeftOpen then drops it and the
    // blocks up to the fitting one, and the new innermost is checked again.
    if (!fits(m_open.back().kind))
        closeLeftOpen(token, isElseIf);
    OpenBlock &open = m_open.back();
    if (!fits(open.kind)) {
        stray(token, std::string(name) + " cannot stand directly inside " + std::string(openerName(open.kind))
                         + "; it belongs to an If ... Then" + (isElseIf ? "." : " or a Try."));
        return;
    }
    if (open.hasElse) {
        stray(token, std::string(name) + " cannot follow the Else of its " + std::string(openerName(open.kind)) + ".");
        return;
    }
    // An ElseIf without Then is reported but still taken into the block.
    if (isElseIf && !word.thenFollows)
        report(token, "ElseIf needs Then at the end of its line.");
    // Only Else sets hasElse, so ElseIfs may follow one another until an Else.
    open.hasElse = !isElseIf;
    addWord(open, token);
}

void BlockTracker::closeLeftOpen(const Token &token, bool isElseIf)
{
    const BlockKind innermost = m_open.back().kind;
    // Nothing is dropped when later closers can still close the innermost block.
    if (m_laterClosers.spareAfter(innermost, token.position) >= openCount(innermost))
        return;
    const std::ptrdiff_t ifBlock = nearestOpen(BlockKind::If);
    const std::ptrdiff_t fitting = isElseIf ? ifBlock : std::max(ifBlock, nearestOpen(BlockKind::Try));
    // A fitting block beyond the innermost Program or Function body is not reached through it.
    if (fitting == kNone || nearestBody() > fitting)
        return;
    // With If at 0 and For at 1 and no later EndFor, the For is reported and m_open keeps only the
    // If.
    const auto kept = static_cast<std::size_t>(fitting) + 1;
    for (std::size_t inner = kept; inner < m_open.size(); ++inner)
        reportNeverClosed(m_open[inner]);
    truncate(kept);
}

void BlockTracker::close(const StatementBlockWord &word)
{
    const Token &token = *word.token;
    const BlockKind kind = word.word.kind;
    const std::size_t match = closedBlock(token, kind);
    // No block is closed; the error is already reported.
    if (match == m_open.size())
        return;
    for (std::size_t i = match + 1; i < m_open.size(); ++i)
        reportNeverClosed(m_open[i]);
    addWord(m_open[match], token);
    if (m_keepsStructure)
        m_structure.blocks[m_open[match].index].closed = true;
    // truncate(match) removes the matched block along with those inside it.
    truncate(match);
}

// The open block a closer of `kind` closes, by its index in m_open; m_open.size() for none. A
// closer that does not fit the innermost block closes an outer block of its kind when the later
// closers of its kind are too few for the blocks of its kind open now (the blocks inside were left
// open); else it is one too many when the innermost block gets its closer later, and otherwise the
// wrong closer of the innermost block. So one slip gives one error, on its line or at the opener
// left open.
std::size_t BlockTracker::closedBlock(const Token &token, BlockKind kind)
{
    if (!m_open.empty() && m_open.back().kind == kind)
        return m_open.size() - 1;
    return mismatchedCloser(token, kind);
}

std::size_t BlockTracker::mismatchedCloser(const Token &token, BlockKind kind)
{
    const auto hasNoOpener = [&] {
        stray(token, std::string(closerName(kind)) + " has no " + std::string(openerName(kind)) + " to close.");
        return m_open.size();
    };
    if (m_open.empty())
        return hasNoOpener();
    const std::size_t innermost = m_open.size() - 1;
    const BlockKind openKind = m_open[innermost].kind;
    const std::ptrdiff_t outer = nearestOpen(kind);
    // The later closers of this kind are too few for those open, so an inner block was left open
    // and the closer takes the nearest block of its kind.
    if (outer != kNone && m_laterClosers.spareAfter(kind, token.position) < openCount(kind))
        return static_cast<std::size_t>(outer);
    const std::string wrongKind = std::string(closerName(kind)) + " cannot close the "
                                  + std::string(openerName(openKind)) + " open here; that needs "
                                  + std::string(closerName(openKind)) + ".";
    // The closer is one too many when the innermost block still gets its own closer later, or when
    // no block of its kind is open and it would close a Program or Function body with a non-body
    // closer.
    const bool extra = m_laterClosers.spareAfter(openKind, token.position) >= openCount(openKind)
                       || (outer == kNone && isBody(openKind) && !isBody(kind));
    if (extra) {
        if (outer == kNone)
            return hasNoOpener();
        stray(token, wrongKind);
        return m_open.size();
    }
    // Otherwise it is taken as the innermost block's closer, named wrongly, and closes it.
    report(token, wrongKind);
    return innermost;
}

std::ptrdiff_t BlockTracker::openCount(BlockKind kind) const
{
    return static_cast<std::ptrdiff_t>(m_openOfKind[static_cast<std::size_t>(kind)].size());
}

void BlockTracker::reportNeverClosed(const OpenBlock &open)
{
    // Recorded even with no diagnostics list.
    m_leftOpen.push_back(open.opener.position);
    if (m_diagnostics)
        m_diagnostics->push_back({open.opener.position, open.opener.length, Severity::Error,
                                  std::string(openerName(open.kind))
                                      + " is never closed: " + std::string(closerName(open.kind)) + " is missing."});
}

} // namespace qarmel
