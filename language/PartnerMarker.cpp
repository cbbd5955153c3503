// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/PartnerMarker.h"

#include "app/PauseTimer.h"
#include "app/ProgramTextArea.h"
#include "core/language/BlockWords.h"
#include "core/language/Lexer.h"
#include "language/LanguageTheme.h"

#include <QTextBlock>

#include <algorithm>

namespace {

// The tokens the caret touches: the one it is in, then the one it has just passed.
std::vector<const qarmel::Token *> tokensAtCaret(const std::vector<qarmel::Token> &tokens, int column)
{
    // The order matters: mark tries the token holding the caret before the token it has just
    // passed.
    std::vector<const qarmel::Token *> touched;
    for (const qarmel::Token &token : tokens) {
        // With "(" at 0 and "A" at 1, a caret at column 1 lies inside "A" and at the end of "(",
        // giving [A, (].
        if (token.position <= column && column < token.end())
            touched.insert(touched.begin(), &token);
        else if (token.end() == column)
            touched.push_back(&token);
    }
    return touched;
}

} // namespace

PartnerMarker::PartnerMarker(ProgramTextArea &txt, QObject *parent)
    : QObject(parent), m_txt(txt), m_pause(new PauseTimer(kPauseMs, this, &PartnerMarker::readBlocks))
{
    // Typing moves the caret as well, so every key reaches mark.
    connect(&m_txt, &QPlainTextEdit::cursorPositionChanged, this, &PartnerMarker::mark);
}

void PartnerMarker::setActive(bool active)
{
    m_active = active;
    // Turning the marker off clears the marks, through mark's early return.
    mark();
}

void PartnerMarker::readBlocks()
{
    m_blocks = qarmel::parseBlocks(m_txt.program());
    // The document's revision records which text these blocks were read from.
    m_blocksRevision = m_txt.document()->revision();
    mark();
}

void PartnerMarker::mark()
{
    // Stopping the pause first means that a caret leaving a block word cancels a read that is
    // still waiting.
    m_pause->stop();
    if (!m_active)
        return show({});
    const QTextCursor caret = m_txt.textCursor();
    // The whole line, for a long one too: a bracket's partner may stand in another piece of it.
    const auto [lineStart, line] = m_txt.programLine(caret.block());
    const auto tokens = qarmel::lexLine(line);
    // Token positions count from the line's start; adding lineStart turns them back into program
    // positions.
    for (const qarmel::Token *token : tokensAtCaret(tokens, m_txt.caretPosition() - lineStart)) {
        // A bracket without a partner leaves the loop free to try the token the caret has just
        // passed.
        if (token->kind == qarmel::TokenKind::Bracket) {
            if (const auto partner = qarmel::bracketPartner(line, token->position))
                return show({{lineStart + token->position, 1}, {lineStart + *partner, 1}});
        } else if (token->kind == qarmel::TokenKind::Instruction
                   && qarmel::blockWordOf(line.substr(token->position, token->length))) {
            // The blocks fit the text only if it is unchanged since they were read; otherwise the
            // old marks are cleared until the caret rests for kPauseMs.
            if (m_blocksRevision == m_txt.document()->revision())
                return show(qarmel::blockWordsAt(m_blocks, lineStart + token->position));
            // The blocks are read once the caret rests, not on every key.
            show({});
            m_pause->start();
            return;
        }
    }
    // With no bracket or block word under the caret, the marks are cleared.
    show({});
}

void PartnerMarker::show(const std::vector<qarmel::WordSpan> &spans)
{
    QTextCharFormat format;
    format.setBackground(languageTheme::kPartner);
    QList<QTextEdit::ExtraSelection> marks;
    for (const qarmel::WordSpan &span : spans) {
        QTextCursor cursor(m_txt.document());
        // Spans hold program positions; displayPosition turns them into the document positions a
        // cursor needs.
        cursor.setPosition(m_txt.displayPosition(span.position));
        cursor.setPosition(m_txt.displayPosition(span.position + span.length), QTextCursor::KeepAnchor);
        marks.append({cursor, format});
    }
    // The whole Partners layer is replaced, so an empty list removes every mark.
    m_txt.setMarks(ProgramTextArea::MarkLayer::Partners, marks);
}
