#include "core/language/BlockTracker.h"

namespace qarmel {

bool BlockTracker::take(const StatementBlockWord &word)
{
    const Token &token = *word.token;
    switch (word.word.role) {
    case BlockWordRole::Opens:
        if (m_keepsStructure)
            m_structure.blocks.push_back(
                {word.word.kind, {{token.position, token.length}}, false, static_cast<int>(m_open.size())});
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
    for (const OpenBlock &open : m_open)
        reportNeverClosed(open);
    m_open.clear();
}

bool BlockTracker::insideLoop() const
{
    for (auto open = m_open.rbegin(); open != m_open.rend(); ++open) {
        const BlockKind kind = open->kind;
        if (isLoop(kind))
            return true;
        if (isBody(kind))
            return false;
    }
    return false;
}

void BlockTracker::addWord(const OpenBlock &open, const Token &token)
{
    if (m_keepsStructure)
        m_structure.blocks[open.index].words.push_back({token.position, token.length});
}

void BlockTracker::report(const Token &token, std::string message)
{
    if (m_diagnostics)
        m_diagnostics->push_back({token.position, token.length, Severity::Error, std::move(message)});
}

void BlockTracker::stray(const Token &token, std::string message)
{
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
    OpenBlock &open = m_open.back();
    const bool fits = open.kind == BlockKind::If || (!isElseIf && open.kind == BlockKind::Try);
    if (!fits) {
        stray(token, std::string(name) + " cannot stand directly inside " + std::string(openerName(open.kind))
                         + "; it belongs to an If ... Then" + (isElseIf ? "." : " or a Try."));
        return;
    }
    if (open.hasElse) {
        stray(token, std::string(name) + " cannot follow the Else of its " + std::string(openerName(open.kind)) + ".");
        return;
    }
    if (isElseIf && !word.thenFollows)
        report(token, "ElseIf needs Then at the end of its line.");
    open.hasElse = !isElseIf;
    addWord(open, token);
}

void BlockTracker::close(const StatementBlockWord &word)
{
    const Token &token = *word.token;
    const BlockKind kind = word.word.kind;
    // The nearest open block of this kind within the innermost Prgm or Func.
    std::size_t match = m_open.size();
    for (std::size_t i = m_open.size(); i-- > 0;) {
        const BlockKind openKind = m_open[i].kind;
        if (openKind == kind) {
            match = i;
            break;
        }
        if (isBody(openKind))
            break;
    }
    if (match == m_open.size()) {
        if (m_open.empty() || isBody(m_open.back().kind)) {
            stray(token, std::string(closerName(kind)) + " has no " + std::string(openerName(kind)) + " to close.");
            return;
        }
        const BlockKind openKind = m_open.back().kind;
        report(token, std::string(closerName(kind)) + " cannot close the " + std::string(openerName(openKind))
                          + " open here; that needs " + std::string(closerName(openKind)) + ".");
        match = m_open.size() - 1;
    }
    for (std::size_t i = match + 1; i < m_open.size(); ++i)
        reportNeverClosed(m_open[i]);
    addWord(m_open[match], token);
    if (m_keepsStructure)
        m_structure.blocks[m_open[match].index].closed = true;
    m_open.erase(m_open.begin() + static_cast<std::ptrdiff_t>(match), m_open.end());
}

void BlockTracker::reportNeverClosed(const OpenBlock &open)
{
    if (m_diagnostics)
        m_diagnostics->push_back({open.opener.position, open.opener.length, Severity::Error,
                                  std::string(openerName(open.kind))
                                      + " is never closed: " + std::string(closerName(open.kind)) + " is missing."});
}

} // namespace qarmel
