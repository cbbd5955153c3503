// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramTextArea.h"

#include "app/LongLineWrap.h"
#include "app/TextConversion.h"
#include "core/text/Insertion.h"
#include "core/text/LineEdits.h"
#include "platform/FreedMemory.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

ProgramTextArea::ProgramTextArea(QWidget *parent) : QPlainTextEdit(parent), m_wrap(new LongLineWrap(*this))
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    connect(document(), &QTextDocument::contentsChange, this, &ProgramTextArea::followChange);
}

void ProgramTextArea::followChange(int position, int removed, int added)
{
    // A change of the whole document may count the closing paragraph separator in both numbers.
    const int shownLength = document()->characterCount() - 1;
    added = std::clamp(shownLength - position, 0, added);
    removed = m_shownLength - shownLength + added;
    m_shownLength = shownLength;

    const auto start = static_cast<std::size_t>(programPosition(position));
    std::size_t end = start;
    for (int i = 0; i < removed && end < m_program.size(); ++i)
        end += m_program.compare(end, 2, "\r\n") == 0 ? 2 : 1;

    // A whole new text is read from where it came from rather than copied back out of the document.
    const bool whole = m_arriving && position == 0 && added > 0 && added == shownLength;
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + added, QTextCursor::KeepAnchor);
    // The same characters as the document's plain text gives: no-break spaces read as spaces.
    QString shown = whole ? *m_arriving : cursor.selectedText();
    shown.replace(QChar::Nbsp, QLatin1Char(' '));
    m_program.replace(start, end - start, codesOf(shown).program);
}

void ProgramTextArea::setProgram(std::string_view program)
{
    const QString text = shownText(qarmel::cutAtCodeZero(program));
    m_wrap->expect(text);
    emit linesComing(static_cast<int>(text.count(QLatin1Char('\n'))) + 1);
    // Straight into the document: QPlainTextEdit::setPlainText would then give the whole text the
    // format it already has, a pass that costs a fifth of the time.
    m_arriving = &text;
    document()->setPlainText(text);
    m_arriving = nullptr;
    emit cursorPositionChanged();
    m_program.shrink_to_fit();
    // Once the features that follow the text after a pause (the checker, the marks) have let go
    // of the old program too.
    QTimer::singleShot(kReturnMemoryMs, this, [] { returnFreedMemory(); });
}

int ProgramTextArea::programLength() const
{
    // Each block separator is one display character but two program characters.
    const QTextDocument *doc = document();
    return doc->characterCount() - 1 + doc->blockCount() - 1;
}

int ProgramTextArea::programPosition(int displayPosition) const
{
    return displayPosition + document()->findBlock(displayPosition).blockNumber();
}

int ProgramTextArea::programStart(const QTextBlock &block) const
{
    return block.position() + block.blockNumber();
}

std::string_view ProgramTextArea::lineCodes(const QTextBlock &block) const
{
    const auto start = std::min(static_cast<std::size_t>(programStart(block)), m_program.size());
    return std::string_view(m_program).substr(start, static_cast<std::size_t>(block.length() - 1));
}

int ProgramTextArea::displayPosition(int programPosition) const
{
    // The block holding a program position is the last one whose program start is not after it.
    const QTextDocument *doc = document();
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        const QTextBlock block = doc->findBlockByNumber(middle);
        if (block.position() + middle <= programPosition)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    const int offset = std::clamp(programPosition - (block.position() + low), 0, block.length() - 1);
    return block.position() + offset;
}

int ProgramTextArea::caretPosition() const
{
    return programPosition(textCursor().position());
}

void ProgramTextArea::setCaretPosition(int position)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(displayPosition(position));
    setTextCursor(cursor);
}

int ProgramTextArea::selectionStart() const
{
    return programPosition(textCursor().selectionStart());
}

int ProgramTextArea::selectionLength() const
{
    return programPosition(textCursor().selectionEnd()) - selectionStart();
}

void ProgramTextArea::setSelection(int start, int length)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(displayPosition(start));
    cursor.setPosition(displayPosition(start + length), QTextCursor::KeepAnchor);
    setTextCursor(cursor);
}

std::string ProgramTextArea::selectedProgram() const
{
    return codesOf(textCursor().selection().toPlainText()).program;
}

void ProgramTextArea::removeSelection()
{
    textCursor().removeSelectedText();
}

void ProgramTextArea::insertProgram(int position, std::string_view text)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(displayPosition(position));
    cursor.insertText(shownText(text));
    setTextCursor(cursor);
}

void ProgramTextArea::setMarks(MarkLayer layer, const QList<QTextEdit::ExtraSelection> &marks)
{
    m_marks[static_cast<std::size_t>(layer)] = marks;
    QList<QTextEdit::ExtraSelection> all;
    for (const auto &layerMarks : m_marks)
        all += layerMarks;
    setExtraSelections(all);
}

bool ProgramTextArea::event(QEvent *event)
{
    // Shortcut keys belong to the menus even here: Ctrl+X, Ctrl+C, Ctrl+V, Ctrl+Insert and
    // Shift+Insert run the editor's own commands, and a Ctrl+letter or function key a later menu
    // claims must not be eaten first.
    if (event->type() == QEvent::ShortcutOverride) {
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool menuKey = (key->modifiers() & Qt::ControlModifier)
                             || (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F35)
                             || (key->key() == Qt::Key_Insert && (key->modifiers() & Qt::ShiftModifier));
        if (menuKey) {
            event->ignore();
            return false;
        }
    }
    return QPlainTextEdit::event(event);
}

void ProgramTextArea::keyPressEvent(QKeyEvent *event)
{
    // Select All is a menu command without a shortcut; Ctrl+A is kept free for the menus.
    if (event->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return;
    }
    const QString text = event->text();
    const bool typesCharacters = !text.isEmpty() && text.at(0).isPrint();
    if (typesCharacters && !codesOf(text).leftOut.empty()) {
        insertTyped(text);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void ProgramTextArea::inputMethodEvent(QInputMethodEvent *event)
{
    if (event->commitString().isEmpty() || codesOf(event->commitString()).leftOut.empty()) {
        QPlainTextEdit::inputMethodEvent(event);
        return;
    }
    const QString commit = event->commitString();
    QInputMethodEvent withoutCommit(event->preeditString(), event->attributes());
    QPlainTextEdit::inputMethodEvent(&withoutCommit);
    insertTyped(commit);
}

bool ProgramTextArea::canInsertFromMimeData(const QMimeData *source) const
{
    // Dropped files are opened by the window, not pasted as their names.
    return source->hasText() && !source->hasUrls();
}

void ProgramTextArea::insertFromMimeData(const QMimeData *source)
{
    insertTyped(source->text());
}

void ProgramTextArea::insertTyped(const QString &text)
{
    const qarmel::EncodedText encoded = codesOf(text);
    if (!encoded.program.empty())
        textCursor().insertText(shownText(encoded.program));
    ensureCursorVisible();
    if (!encoded.leftOut.empty())
        emit charactersLeftOut(QString::fromStdU16String(encoded.leftOut));
}

void ProgramTextArea::replaceWholeProgram(std::string_view program, CaretKept kept)
{
    const int caret = caretPosition();
    const int scroll = verticalScrollBar()->value();
    const std::vector<qarmel::LineEdit> edits = qarmel::lineEdits(m_program, program);
    // Edits may join or lengthen lines: a program that can hold a long line is looked at whole
    // first, so that no long line is laid out with word wrap on the way.
    if (program.size() > LongLineWrap::kLongLine)
        m_wrap->expect(shownText(program));
    {
        UndoStep step(*this);
        QTextCursor edit(document());
        const auto displayAt = [this](qarmel::LinePlace place) {
            return document()->findBlockByNumber(place.line).position() + place.column;
        };
        // From the last to the first, so that the places of the earlier ones still hold.
        for (auto next = edits.rbegin(); next != edits.rend(); ++next) {
            edit.setPosition(displayAt(next->from));
            edit.setPosition(displayAt(next->to), QTextCursor::KeepAnchor);
            edit.insertText(shownText(next->inserted));
        }
    }
    if (kept == CaretKept::AtItsPosition) {
        setCaretPosition(std::min(caret, static_cast<int>(program.size())));
    } else {
        QTextCursor moved = textCursor();
        moved.clearSelection();
        setTextCursor(moved);
    }
    verticalScrollBar()->setValue(scroll);
}
