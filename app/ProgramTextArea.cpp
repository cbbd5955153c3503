// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramTextArea.h"

#include "app/MarkedRows.h"
#include "app/TextConversion.h"
#include "core/language/Lexer.h"
#include "core/language/LinePieces.h"
#include "core/text/Insertion.h"
#include "core/text/LineEdits.h"
#include "platform/FreedMemory.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTextBlock>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>

namespace {

// A block that continues the line of the block before it carries this in its format. A format
// stays with its block through every edit and comes back with it on undo, so the breaks between
// pieces never need telling apart by anything else.
constexpr int kContinuesLine = QTextFormat::UserProperty + 1;

QTextBlockFormat continuationFormat()
{
    QTextBlockFormat format;
    format.setProperty(kContinuesLine, true);
    return format;
}

// The codes with a line break at each cut, as the document takes them in; empty for no cut.
std::string piecedCodes(std::string_view codes, const std::vector<qarmel::PieceCut> &cuts)
{
    if (cuts.empty())
        return {};
    std::string pieced;
    pieced.reserve(codes.size() + 2 * cuts.size());
    std::size_t from = 0;
    for (const qarmel::PieceCut &cut : cuts) {
        pieced.append(codes.substr(from, cut.position - from)).append("\r\n");
        from = cut.position;
    }
    return pieced.append(codes.substr(from));
}

} // namespace

ProgramTextArea::ProgramTextArea(QWidget *parent)
    : QPlainTextEdit(parent), m_changeStart(document()), m_changeEnd(document())
{
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabChangesFocus(true);
    // The text stays where it is when the area gets shorter, as when the Problems panel opens
    // below it: only what a change of size uncovers is painted. The frame's thin edge lies in
    // what the page uncovers, so it is painted where it now is.
    setAttribute(Qt::WA_StaticContents);
    viewport()->setAttribute(Qt::WA_StaticContents);
    connect(document(), &QTextDocument::contentsChange, this, &ProgramTextArea::followChange);
}

bool ProgramTextArea::continuesLine(const QTextBlock &block)
{
    return block.blockFormat().hasProperty(kContinuesLine);
}

int ProgramTextArea::continuationsUpTo(int blockNumber) const
{
    return static_cast<int>(std::upper_bound(m_continuations.begin(), m_continuations.end(), blockNumber)
                            - m_continuations.begin());
}

void ProgramTextArea::followChange(int position, int removed, int added)
{
    if (m_markingPieces)
        return;
    // A change of the whole document may count the closing paragraph separator in both numbers.
    const int shownLength = document()->characterCount() - 1;
    added = std::clamp(shownLength - position, 0, added);
    removed = m_shownLength - shownLength + added;
    m_shownLength = shownLength;

    const int blockCount = document()->blockCount();
    if (m_arriving && position == 0 && added == shownLength && shownLength == m_arriving->shownLength) {
        // A whole new program: its codes and pieces are known, not read back out of the document.
        m_program.assign(m_arriving->codes);
        m_continuations = m_arriving->continuations;
        m_blockCount = blockCount;
        return;
    }
    const int firstBlock = document()->findBlock(position).blockNumber();
    const int addedBreaks = document()->findBlock(position + added).blockNumber() - firstBlock;
    const int removedBreaks = m_blockCount - blockCount + addedBreaks;
    m_blockCount = blockCount;

    // Blocks up to the first are as they were, so its program start still holds.
    const int start = position + firstBlock - 2 * continuationsUpTo(firstBlock);
    const int removedBetweenPieces = followPieces(firstBlock, addedBreaks, removedBreaks);
    // A line break is one display character for two codes, a break between pieces one for none.
    const int removedCodes = removed + removedBreaks - 2 * removedBetweenPieces;
    const auto from = std::min(static_cast<std::size_t>(start), m_program.size());
    m_program.replace(from, static_cast<std::size_t>(std::max(removedCodes, 0)), shownCodes(position, added));

    keepBreakBefore(document()->findBlockByNumber(firstBlock));
    m_changeStart.setPosition(position);
    m_changeEnd.setPosition(position + added);
    const auto needsTidying = [](const QTextBlock &block) {
        return block.length() - 1 > static_cast<int>(qarmel::kLongLine)
               || (continuesLine(block) && block.length() == 1);
    };
    if (!m_tidyPending && (needsTidying(m_changeStart.block()) || needsTidying(m_changeEnd.block()))) {
        m_tidyPending = true;
        QTimer::singleShot(0, this, &ProgramTextArea::tidyPieces);
    }
}

int ProgramTextArea::followPieces(int firstBlock, int addedBreaks, int removedBreaks)
{
    const auto gone = std::upper_bound(m_continuations.begin(), m_continuations.end(), firstBlock);
    const auto kept = std::upper_bound(gone, m_continuations.end(), firstBlock + removedBreaks);
    const auto removedBetweenPieces = static_cast<int>(kept - gone);
    std::for_each(kept, m_continuations.end(), [&](int &number) { number += addedBreaks - removedBreaks; });
    const auto at = m_continuations.erase(gone, kept);
    if (!m_piecesInHistory || addedBreaks == 0)
        return removedBetweenPieces;
    // Undo and redo bring pieces back with their formats.
    std::vector<int> added;
    QTextBlock block = document()->findBlockByNumber(firstBlock);
    for (int i = 1; i <= addedBreaks; ++i) {
        block = block.next();
        if (continuesLine(block))
            added.push_back(firstBlock + i);
    }
    m_continuations.insert(at, added.begin(), added.end());
    return removedBetweenPieces;
}

void ProgramTextArea::keepBreakBefore(const QTextBlock &block)
{
    // The same for a removal by the text area's own keys (see removeSelected), after the change.
    const bool continues = std::binary_search(m_continuations.begin(), m_continuations.end(), block.blockNumber());
    if (continuesLine(block) == continues)
        return;
    const QScopedValueRollback marking(m_markingPieces, true);
    QTextCursor edit(block);
    edit.joinPreviousEditBlock();
    edit.setBlockFormat(continues ? continuationFormat() : QTextBlockFormat());
    edit.endEditBlock();
}

std::string ProgramTextArea::shownCodes(int position, int length) const
{
    QTextCursor cursor(document());
    cursor.setPosition(position);
    cursor.setPosition(position + length, QTextCursor::KeepAnchor);
    // The same characters as the document's plain text gives: no-break spaces read as spaces.
    QString shown = cursor.selectedText().replace(QChar::Nbsp, QLatin1Char(' '));
    if (m_continuations.empty() && !m_piecesInHistory)
        return codesOf(shown).program;
    // Breaks between pieces stand for no codes.
    QString codes;
    codes.reserve(shown.size());
    QTextBlock block = document()->findBlock(position);
    for (const QChar c : shown) {
        if (c != QChar::ParagraphSeparator) {
            codes += c;
            continue;
        }
        block = block.next();
        if (!continuesLine(block))
            codes += c;
    }
    return codesOf(codes).program;
}

void ProgramTextArea::setProgram(std::string_view program)
{
    const std::string_view codes = qarmel::cutAtCodeZero(program);
    // Long lines are handed over already cut, so that no long line is ever laid out whole.
    const qarmel::TextPieces pieces = qarmel::textPieces(codes);
    // Each piece after a line's first is the block after the lines and pieces before it.
    std::vector<int> continuations;
    for (const qarmel::PieceCut &cut : pieces.cuts)
        continuations.push_back(cut.line + static_cast<int>(continuations.size()) + 1);
    m_piecesInHistory = !continuations.empty();
    const QString text = shownText(pieces.cuts.empty() ? codes : std::string_view(piecedCodes(codes, pieces.cuts)));
    m_arriving = ArrivingProgram{codes, std::move(continuations), static_cast<int>(text.size())};
    showWholeText(text, pieces.lineCount);
    m_arriving.reset();
    markContinuations();
    emit cursorPositionChanged();
    m_program.shrinkToFit();
    // Once the features that follow the text after a pause (the checker, the marks) have let go
    // of the old program too; on a thread of its own, for going through a large heap takes longer
    // than a frame.
    QTimer::singleShot(kReturnMemoryMs, this, [] { QThreadPool::globalInstance()->start(returnFreedMemory); });
}

void ProgramTextArea::showWholeText(const QString &text, int lineCount)
{
    emit linesComing(lineCount);
    // Straight into the document: QPlainTextEdit::setPlainText would then give the whole text the
    // format it already has, a pass that costs a fifth of the time.
    document()->setPlainText(text);
    document()->setModified(false);
}

void ProgramTextArea::markContinuations()
{
    if (m_continuations.empty())
        return;
    const QScopedValueRollback marking(m_markingPieces, true);
    // The pieces are part of the text as it opens, not a step to undo.
    document()->setUndoRedoEnabled(false);
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    for (const int number : m_continuations) {
        cursor.setPosition(document()->findBlockByNumber(number).position());
        cursor.setBlockFormat(continuationFormat());
    }
    cursor.endEditBlock();
    document()->setUndoRedoEnabled(true);
    document()->setModified(false);
}

int ProgramTextArea::programLength() const
{
    // Each line break is one display character but two program characters; a break between
    // pieces is one display character and none in the program.
    const QTextDocument *doc = document();
    const auto continuations = static_cast<int>(m_continuations.size());
    return doc->characterCount() - 1 + doc->blockCount() - 1 - 2 * continuations;
}

int ProgramTextArea::programPosition(int displayPosition) const
{
    const QTextBlock block = document()->findBlock(displayPosition);
    return displayPosition - block.position() + programStart(block);
}

int ProgramTextArea::programStart(const QTextBlock &block) const
{
    const int number = block.blockNumber();
    return block.position() + number - 2 * continuationsUpTo(number);
}

std::string_view ProgramTextArea::lineCodes(const QTextBlock &block) const
{
    return m_program.line(static_cast<std::size_t>(programStart(block)), static_cast<std::size_t>(block.length() - 1));
}

int ProgramTextArea::lineCount() const
{
    return document()->blockCount() - static_cast<int>(m_continuations.size());
}

int ProgramTextArea::lineNumber(const QTextBlock &block) const
{
    return block.blockNumber() - continuationsUpTo(block.blockNumber());
}

QTextBlock ProgramTextArea::firstBlockOfLine(int line) const
{
    // The continuation at index i belongs to line number (i - index - 1): those of earlier lines
    // come before the line's first block.
    const auto earlier = std::partition_point(m_continuations.begin(), m_continuations.end(), [&](const int &number) {
        return number - static_cast<int>(&number - m_continuations.data()) <= line;
    });
    return document()->findBlockByNumber(line + static_cast<int>(earlier - m_continuations.begin()));
}

ProgramTextArea::LinePlace ProgramTextArea::linePlace(int displayPosition) const
{
    const QTextBlock block = document()->findBlock(displayPosition);
    const int line = lineNumber(block);
    return {line, programPosition(displayPosition) - programStart(firstBlockOfLine(line))};
}

int ProgramTextArea::displayPosition(LinePlace place) const
{
    QTextBlock block = firstBlockOfLine(place.line);
    int column = place.column;
    while (column > block.length() - 1 && continuesLine(block.next())) {
        column -= block.length() - 1;
        block = block.next();
    }
    return block.position() + std::min(column, block.length() - 1);
}

ProgramTextArea::ProgramLine ProgramTextArea::programLine(const QTextBlock &block) const
{
    const int start = programStart(firstBlockOfLine(lineNumber(block)));
    const std::string_view rest = m_program.restOfLine(static_cast<std::size_t>(start));
    return {start, rest.substr(0, qarmel::lineFrom(rest, 0).end)};
}

int ProgramTextArea::displayPosition(int programPosition) const
{
    // The block holding a program position is the last one whose program start is not after it.
    const auto inBlock = [&](const QTextBlock &block, int start) {
        return block.position() + std::clamp(programPosition - start, 0, block.length() - 1);
    };
    // Most positions asked for while typing lie on the caret's line: its block is tried before a
    // search through every block.
    const QTextBlock caretBlock = textCursor().block();
    const int caretStart = programStart(caretBlock);
    if (caretStart <= programPosition
        && (!caretBlock.next().isValid() || programPosition < programStart(caretBlock.next())))
        return inBlock(caretBlock, caretStart);
    const QTextDocument *doc = document();
    int low = 0;
    int high = doc->blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (programStart(doc->findBlockByNumber(middle)) <= programPosition)
            low = middle;
        else
            high = middle - 1;
    }
    const QTextBlock block = doc->findBlockByNumber(low);
    return inBlock(block, programStart(block));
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
    return program().substr(static_cast<std::size_t>(selectionStart()), static_cast<std::size_t>(selectionLength()));
}

void ProgramTextArea::removeSelection()
{
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    removeSelected(cursor);
    cursor.endEditBlock();
}

void ProgramTextArea::insertProgram(int position, std::string_view text)
{
    QTextCursor cursor = textCursor();
    cursor.setPosition(displayPosition(position));
    insertCodes(cursor, text);
    setTextCursor(cursor);
}

void ProgramTextArea::insertCodes(QTextCursor &cursor, std::string_view codes)
{
    cursor.beginEditBlock();
    removeSelected(cursor);
    const int start = cursor.position();
    const qarmel::TextPieces pieces = qarmel::textPieces(codes);
    // New blocks take the cursor's block format, which must not make a line break a break between pieces.
    if (pieces.cuts.empty() && !(pieces.lineCount > 1 && continuesLine(cursor.block()))) {
        cursor.insertText(shownText(codes));
    } else {
        insertLines(cursor, codes, pieces.cuts);
    }
    // The text joined at either end may make a block too long.
    cutIfLong(cursor.block());
    cutIfLong(document()->findBlock(start));
    cursor.endEditBlock();
}

void ProgramTextArea::insertLines(QTextCursor &cursor, std::string_view codes,
                                  const std::vector<qarmel::PieceCut> &cuts)
{
    auto cut = cuts.begin();
    for (std::size_t start = 0;;) {
        const qarmel::LineSpan span = qarmel::lineFrom(codes, start);
        for (; cut != cuts.end() && cut->position < span.end; ++cut) {
            cursor.insertText(shownText(codes.substr(start, cut->position - start)));
            cursor.insertBlock(continuationFormat());
            start = cut->position;
        }
        cursor.insertText(shownText(codes.substr(start, span.end - start)));
        if (span.next == span.end)
            break;
        cursor.insertBlock(QTextBlockFormat());
        start = span.next;
    }
    m_piecesInHistory = true;
}

void ProgramTextArea::removeSelected(QTextCursor &cursor)
{
    // Removing whole blocks from a block's start leaves the format of the block after them, as
    // though the break before them went: the break before the selection stays what it was.
    const bool continues = continuesLine(document()->findBlock(cursor.selectionStart()));
    cursor.removeSelectedText();
    if (continuesLine(cursor.block()) != continues)
        cursor.setBlockFormat(continues ? continuationFormat() : QTextBlockFormat());
}

void ProgramTextArea::breakLine(QTextCursor &cursor)
{
    cursor.beginEditBlock();
    removeSelected(cursor);
    cursor.insertBlock(QTextBlockFormat());
    cursor.endEditBlock();
}

void ProgramTextArea::setMarks(MarkLayer layer, const QList<QTextEdit::ExtraSelection> &marks)
{
    QList<QTextEdit::ExtraSelection> &shown = m_marks[static_cast<std::size_t>(layer)];
    for (const QList<QTextEdit::ExtraSelection> *repainted : {&std::as_const(shown), &marks}) {
        for (const QTextEdit::ExtraSelection &mark : *repainted) {
            for (const QRect &row : rowsMarkedBy(mark.cursor))
                viewport()->update(row);
        }
    }
    shown = marks;
}

QList<QTextEdit::ExtraSelection> ProgramTextArea::marks() const
{
    QList<QTextEdit::ExtraSelection> all;
    for (const auto &layerMarks : m_marks)
        all += layerMarks;
    return all;
}

QList<QRect> ProgramTextArea::rowsMarkedBy(const QTextCursor &mark) const
{
    const QTextBlock block = document()->findBlock(mark.selectionStart());
    if (!block.isValid() || block.blockNumber() < firstVisibleBlock().blockNumber())
        return {};
    // Lines far below the view are not laid out for it: their geometry lies at least a view lower.
    const QRectF blockRect = blockBoundingGeometry(block).translated(contentOffset());
    if (blockRect.top() >= viewport()->height())
        return {};
    return markedRows(block, blockRect, mark.selectionStart() - block.position(),
                      mark.selectionEnd() - block.position());
}

void ProgramTextArea::paintEvent(QPaintEvent *event)
{
    // Marks are backgrounds painted under the text. Given to the text area as selections, each
    // would make it draw its row's text a second time, clipped around the mark.
    if (std::ranges::any_of(m_marks, [](const auto &layerMarks) { return !layerMarks.isEmpty(); })) {
        QPainter painter(viewport());
        for (const auto &layerMarks : m_marks) {
            for (const QTextEdit::ExtraSelection &mark : layerMarks) {
                for (const QRect &row : rowsMarkedBy(mark.cursor))
                    painter.fillRect(row, mark.format.background());
            }
        }
    }
    QPlainTextEdit::paintEvent(event);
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
    if (event->type() == QEvent::Paint && m_edge.isValid()) {
        QPainter painter(this);
        painter.setPen(m_edge);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        return true;
    }
    return QPlainTextEdit::event(event);
}

void ProgramTextArea::setEdgeColour(const QColor &colour)
{
    m_edge = colour;
    if (colour.isValid())
        setFrameStyle(QFrame::Box | QFrame::Plain);
    else
        setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setLineWidth(1);
    update();
}

void ProgramTextArea::keyPressEvent(QKeyEvent *event)
{
    // Select All is a menu command without a shortcut; Ctrl+A is kept free for the menus.
    if (event->matches(QKeySequence::SelectAll)) {
        event->ignore();
        return;
    }
    if (keyAtPieceBreak(event))
        return;
    // Enter never adds a line break inside a line (Shift+Enter would), nor makes one a break between pieces.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        QTextCursor cursor = textCursor();
        breakLine(cursor);
        setTextCursor(cursor);
        ensureCursorVisible();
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

void ProgramTextArea::resizeEvent(QResizeEvent *event)
{
    // The page has already taken its new size; it had the height it lost more before.
    const int lost = event->oldSize().height() - event->size().height();
    const QRect caret = cursorRect();
    const bool caretWasShown = caret.top() >= 0 && caret.bottom() < viewport()->height() + lost;
    QPlainTextEdit::resizeEvent(event);
    // The caret's row stays in view when the page gets shorter under it, as it does when the
    // Problems panel opens below the text while the user types on the last rows.
    if (lost > 0 && caretWasShown && cursorRect().bottom() >= viewport()->height())
        ensureCursorVisible();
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

QMimeData *ProgramTextArea::createMimeDataFromSelection() const
{
    // Dragged text moves as its codes: breaks between pieces are not line breaks.
    auto *data = new QMimeData;
    data->setText(shownText(selectedProgram()));
    return data;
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
    if (!encoded.program.empty()) {
        QTextCursor cursor = textCursor();
        insertCodes(cursor, encoded.program);
        setTextCursor(cursor);
    }
    ensureCursorVisible();
    if (!encoded.leftOut.empty())
        emit charactersLeftOut(QString::fromStdU16String(encoded.leftOut));
}

void ProgramTextArea::replaceWholeProgram(std::string_view program, CaretKept kept)
{
    const int caret = caretPosition();
    const int scroll = verticalScrollBar()->value();
    const std::vector<qarmel::LineEdit> edits = qarmel::lineEdits(m_program.whole(), program);
    {
        UndoStep step(*this);
        QTextCursor edit(document());
        const auto displayAt = [this](qarmel::LinePlace place) { return displayPosition({place.line, place.column}); };
        // From the last to the first, so that the places of the earlier ones still hold.
        for (auto next = edits.rbegin(); next != edits.rend(); ++next) {
            edit.setPosition(displayAt(next->from));
            edit.setPosition(displayAt(next->to), QTextCursor::KeepAnchor);
            insertCodes(edit, next->inserted);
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

bool ProgramTextArea::keyAtPieceBreak(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (m_continuations.empty() || (modifiers != Qt::NoModifier && modifiers != Qt::ShiftModifier))
        return false;
    QTextCursor cursor = textCursor();
    const QTextBlock block = cursor.block();
    const bool atPieceStart = cursor.atBlockStart() && continuesLine(block);
    const bool atPieceEnd = cursor.atBlockEnd() && block.next().isValid() && continuesLine(block.next());
    const QTextCursor::MoveMode mode =
        modifiers == Qt::ShiftModifier ? QTextCursor::KeepAnchor : QTextCursor::MoveAnchor;
    if (mode == QTextCursor::MoveAnchor && cursor.hasSelection())
        return false;
    // The end of one piece and the start of the next are one place in the line: a key steps over
    // the break as well as over the character beyond it.
    switch (event->key()) {
    case Qt::Key_Left:
        if (!atPieceStart)
            return false;
        cursor.movePosition(QTextCursor::PreviousCharacter, mode, 2);
        break;
    case Qt::Key_Right:
        if (!atPieceEnd)
            return false;
        cursor.movePosition(QTextCursor::NextCharacter, mode, 2);
        break;
    case Qt::Key_Backspace:
        if (!atPieceStart)
            return false;
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.deletePreviousChar();
        break;
    case Qt::Key_Delete:
        if (!atPieceEnd)
            return false;
        cursor.movePosition(QTextCursor::NextCharacter);
        cursor.deleteChar();
        break;
    default:
        return false;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    return true;
}

void ProgramTextArea::tidyPieces()
{
    m_tidyPending = false;
    QTextCursor edit(document());
    // Part of the edit that made the need: one undo takes both back.
    edit.joinPreviousEditBlock();
    for (QTextCursor *edge : {&m_changeEnd, &m_changeStart}) {
        const QTextBlock block = edge->block();
        if (!cutIfLong(block) && continuesLine(block) && block.length() == 1) {
            edit.setPosition(block.position());
            edit.deletePreviousChar();
        }
    }
    edit.endEditBlock();
}

bool ProgramTextArea::cutIfLong(const QTextBlock &block)
{
    if (block.length() - 1 <= static_cast<int>(qarmel::kLongLine))
        return false;
    // From the block's own text: the codes may not have followed yet within an edit.
    const std::vector<std::size_t> cuts = qarmel::pieceStarts(codesOf(block.text()).program);
    QTextCursor edit(document());
    // From the last cut, so that the places of the earlier ones still hold.
    for (auto cut = cuts.rbegin(); cut != cuts.rend(); ++cut) {
        edit.setPosition(block.position() + static_cast<int>(*cut));
        edit.insertBlock(continuationFormat());
    }
    m_piecesInHistory = true;
    return true;
}
