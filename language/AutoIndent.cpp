// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/AutoIndent.h"

#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "core/language/BlockWords.h"
#include "core/language/Indentation.h"
#include "core/language/Lexer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTextBlock>

namespace {

bool isNewLineKey(const QKeyEvent &key)
{
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    // Enter with Control, Alt or Meta held is left to the text area; Shift alone still starts an
    // indented line.
    return enter && !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

bool typesLetter(const QKeyEvent &key)
{
    // Only one typed letter can complete a block word; digits, punctuation and keys of several
    // characters or none pass through.
    return key.text().size() == 1 && key.text().at(0).isLetter();
}

bool isClosingOrMiddle(std::string_view word)
{
    const auto blockWord = qarmel::blockWordOf(word);
    return blockWord
           && (blockWord->role == qarmel::BlockWordRole::Closes || blockWord->role == qarmel::BlockWordRole::Middle);
}

} // namespace

AutoIndent::AutoIndent(ProgramTextArea &txt, QObject *parent) : QObject(parent), m_txt(txt)
{
    // Key presses reach eventFilter before the text area handles them.
    m_txt.installEventFilter(this);
}

int AutoIndent::newLineIndentation(std::string_view before)
{
    // Keeps the line's own leading spaces and adds one indent width per block the text opens; e.g.
    // two leading spaces and one opened block give 2 + kIndentWidth.
    return qarmel::leadingSpaces(before) + qarmel::kIndentWidth * qarmel::lineIndent(before).opensAfter;
}

bool AutoIndent::eventFilter(QObject *watched, QEvent *event)
{
    // m_forwarding lets the letter that typeThenAlignClosingWord resends pass through, which would
    // otherwise be filtered again without end.
    if (!m_active || m_forwarding || event->type() != QEvent::KeyPress || m_txt.isReadOnly())
        return QObject::eventFilter(watched, event);
    const auto &key = static_cast<const QKeyEvent &>(*event);
    if (isNewLineKey(key)) {
        startIndentedLine();
        return true;
    }
    if (typesLetter(key)) {
        typeThenAlignClosingWord(event);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void AutoIndent::startIndentedLine()
{
    QTextCursor cursor = m_txt.textCursor();
    const ProgramTextArea::LinePlace at = m_txt.linePlace(cursor.selectionStart());
    // The line is read from its first block, since a long line can span several blocks; only the
    // text before the caret counts, so Enter in mid-line indents by what stays above.
    const ProgramTextArea::ProgramLine line = m_txt.programLine(m_txt.firstBlockOfLine(at.line));
    const int indentation = newLineIndentation(line.codes.substr(0, static_cast<std::size_t>(at.column)));
    // The break and the new indentation form one edit block, so a single undo removes both.
    cursor.beginEditBlock();
    m_txt.breakLine(cursor);
    cursor.insertText(QString(indentation, QLatin1Char(' ')));
    cursor.endEditBlock();
    m_txt.setTextCursor(cursor);
    m_txt.ensureCursorVisible();
}

void AutoIndent::typeThenAlignClosingWord(QEvent *event)
{
    // The text area types the letter as usual; the line is looked at once the letter is in.
    m_forwarding = true;
    QCoreApplication::sendEvent(&m_txt, event);
    m_forwarding = false;
    alignClosingWord();
}

void AutoIndent::alignClosingWord()
{
    const QTextCursor caret = m_txt.textCursor();
    if (caret.hasSelection())
        return;
    const QTextBlock block = caret.block();
    // A closing word starts its line, never a later piece of a long one.
    if (ProgramTextArea::continuesLine(block))
        return;
    const std::string line = codesOf(block.text()).program;
    const int spaces = qarmel::leadingSpaces(line);
    const auto tokens = qarmel::lexLine(line);
    if (tokens.empty() || tokens.front().position != spaces || tokens.front().end() != caret.positionInBlock())
        return;
    // The earlier move can be undone only on the same block while its indentation is still what
    // the move set.
    const bool moved = m_moved.line == block.blockNumber() && m_moved.spacesAfter == spaces;
    // The whole word decides: EndIf moves the line, EndIfx (a name) puts it back.
    if (!isClosingOrMiddle(std::string_view(line).substr(spaces, tokens.front().length))) {
        if (moved)
            setLineIndentation(block, spaces, m_moved.spacesBefore);
        m_moved = {};
        return;
    }
    const auto indentation = qarmel::closerIndentation(m_txt.program(), m_txt.programPosition(block.position()));
    if (!indentation || *indentation == spaces)
        return;
    // A repeated move keeps the first indentation it replaced, so turning the word into a name
    // restores the line as it was before any move.
    m_moved = {block.blockNumber(), moved ? m_moved.spacesBefore : spaces, *indentation};
    setLineIndentation(block, spaces, *indentation);
}

void AutoIndent::setLineIndentation(const QTextBlock &block, int spaces, int wanted)
{
    // Selects the leading spaces, so the insert replaces them with `wanted` spaces.
    QTextCursor leading(block);
    leading.setPosition(block.position() + spaces, QTextCursor::KeepAnchor);
    leading.insertText(QString(wanted, QLatin1Char(' ')));
}
