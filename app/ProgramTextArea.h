// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/LinePieces.h"
#include "core/text/ProgramCodes.h"

#include <QPlainTextEdit>

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program text area. It speaks the calculator's terms: the text is calculator codes, one byte
// each, with "\r\n" line breaks, and every position counts a line break as two. On screen each
// code is its Unicode look-alike and each line break a paragraph break. A line too long to lay out
// on every key is shown as pieces, a block each (see LinePieces.h): the breaks between its pieces
// are the screen's alone, stand for no codes, and are kept, undone and redone with the text.
class ProgramTextArea : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProgramTextArea(QWidget *parent = nullptr);

    // The program's codes, kept up to date with every change of the text: reading them costs at
    // most one move of the codes after the line typed in last, however long the program is.
    const std::string &program() const { return m_program.whole(); }
    // Replaces the whole text in one piece (cut at code 0), with a fresh undo history; the memory
    // the old program took goes back to the system kReturnMemoryMs later.
    void setProgram(std::string_view program);
    static constexpr int kReturnMemoryMs = 1000;
    // Where the caret stays when the whole program is replaced: at its program position, or in its
    // word (the text it was in moves with it).
    enum class CaretKept { AtItsPosition, InItsWord };
    // Puts a whole new program in place as one undo step that touches only the lines that differ,
    // keeping the caret and the view where they were.
    void replaceWholeProgram(std::string_view program, CaretKept caret = CaretKept::AtItsPosition);
    int programLength() const;

    int caretPosition() const;
    // Moves the caret and cancels any selection.
    void setCaretPosition(int position);
    int selectionStart() const;
    int selectionLength() const;
    void setSelection(int start, int length);
    std::string selectedProgram() const;
    void removeSelection();

    // Inserts at a program position (one inside a line break means its start) as one undo step
    // and leaves the caret after it.
    void insertProgram(int position, std::string_view text);

    int displayPosition(int programPosition) const;
    int programPosition(int displayPosition) const;
    // Where a block starts in the program, and its codes without the line break (a piece's codes
    // for a piece of a long line): the one place that knows how blocks stand in the program.
    int programStart(const QTextBlock &block) const;
    std::string_view lineCodes(const QTextBlock &block) const;

    // The program's lines, counted from 0, and the blocks that show them.
    static bool continuesLine(const QTextBlock &block);
    int lineCount() const;
    int lineNumber(const QTextBlock &block) const;
    QTextBlock firstBlockOfLine(int line) const;
    // A display position's line and column, from 0, in codes.
    struct LinePlace {
        int line;
        int column;
    };
    LinePlace linePlace(int displayPosition) const;
    // Reads only the blocks up to the place, so it holds while later lines are being edited.
    int displayPosition(LinePlace place) const;
    // The whole line a block shows, and where it starts in the program.
    struct ProgramLine {
        int start;
        std::string_view codes;
    };
    ProgramLine programLine(const QTextBlock &block) const;

    // Breaks the line at the cursor, replacing its selection, as the Enter key does.
    void breakLine(QTextCursor &cursor);

    // Features mark text each in a layer of their own; the text area shows every layer, later
    // layers on top, so one feature's marks never wipe out another's. A mark is the background of
    // its format, under the text and under the selection.
    enum class MarkLayer { Partners, Matches, Count };
    void setMarks(MarkLayer layer, const QList<QTextEdit::ExtraSelection> &marks);
    // Every layer's marks, bottom layer first.
    QList<QTextEdit::ExtraSelection> marks() const;

    // Keeps room at the left of the text for a gutter drawn there.
    void setGutterWidth(int width) { setViewportMargins(width, 0, 0, 0); }

    // Draws a plain edge one pixel wide around the text in that colour; an invalid colour leaves
    // the edge to the style, as at first.
    void setEdgeColour(const QColor &colour);

    // Makes every change to the text while it lives one undo step, for commands that insert or
    // remove in several pieces.
    class UndoStep {
    public:
        explicit UndoStep(ProgramTextArea &txt) : m_cursor(txt.document()) { m_cursor.beginEditBlock(); }
        ~UndoStep() { m_cursor.endEditBlock(); }
        UndoStep(const UndoStep &) = delete;
        UndoStep &operator=(const UndoStep &) = delete;

    private:
        QTextCursor m_cursor;
    };

signals:
    // A whole program of `lineCount` lines is about to replace the text. What sizes itself by the
    // line count does so now, so that the new text is laid out once, at its final width: a change
    // of width afterwards gives every line a layout object of its own.
    void linesComing(int lineCount);
    // Typed or dropped characters that have no calculator code, each once; the rest was inserted.
    void charactersLeftOut(const QString &characters);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    QMimeData *createMimeDataFromSelection() const override;

private:
    // Brings the codes up to date after the document changed the display characters from
    // `position` on: `removed` of them went, `added` came.
    void followChange(int position, int removed, int added);

    // Inserts user text at the cursor, replacing its selection as typing does, without the
    // characters that have no code.
    void insertTyped(const QString &text);
    // Inserts codes at the cursor, replacing its selection: line breaks as lines of their own,
    // long lines in pieces.
    void insertCodes(QTextCursor &cursor, std::string_view codes);
    void insertLines(QTextCursor &cursor, std::string_view codes, const std::vector<qarmel::PieceCut> &cuts);
    // The codes the document shows from `position` on for `length` display characters.
    std::string shownCodes(int position, int length) const;

    // Replaces the whole text, which shows a program of `lineCount` lines, with a fresh undo history.
    void showWholeText(const QString &text, int lineCount);
    // Marks the blocks of a new program that continue a line, in a step that is not undone.
    void markContinuations();
    // The number of blocks up to `blockNumber` that continue a line.
    int continuationsUpTo(int blockNumber) const;
    // Follows the blocks that continue a line through a change of the document; gives how many of
    // the removed breaks were between pieces.
    int followPieces(int firstBlock, int addedBreaks, int removedBreaks);
    void removeSelected(QTextCursor &cursor);
    void keepBreakBefore(const QTextBlock &block);
    // Moves the caret or deletes across a break between pieces as across any other place in a
    // line; false for every other key.
    bool keyAtPieceBreak(QKeyEvent *event);
    // After an edit: a block that grew too long is cut, and an emptied piece goes.
    void tidyPieces();
    // Cuts a block longer than a long line into pieces; false when it is not that long.
    bool cutIfLong(const QTextBlock &block);

    // Where a mark's background lies in the view, row by row; nothing for a mark out of view.
    QList<QRect> rowsMarkedBy(const QTextCursor &mark) const;

    std::array<QList<QTextEdit::ExtraSelection>, static_cast<std::size_t>(MarkLayer::Count)> m_marks;
    QColor m_edge;
    qarmel::ProgramCodes m_program;
    // The display length the codes stand for, to tell how much a change removed.
    int m_shownLength = 0;
    int m_blockCount = 1;
    // The numbers of the blocks that continue a line, ascending; empty for almost every program.
    std::vector<int> m_continuations;
    // Whether undo or redo can bring pieces back: until then a change holds none.
    bool m_piecesInHistory = false;
    bool m_markingPieces = false;
    // The edges of the last changes, looked at once the edit is done.
    QTextCursor m_changeStart;
    QTextCursor m_changeEnd;
    bool m_tidyPending = false;
    // A whole program on its way into the document: the change it makes takes its codes and
    // pieces as they are, rather than reading the document's text back.
    struct ArrivingProgram {
        std::string_view codes;
        std::vector<int> continuations;
        int shownLength;
    };
    std::optional<ArrivingProgram> m_arriving;
};
