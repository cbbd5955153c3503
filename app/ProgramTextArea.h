// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

#include <array>
#include <string>
#include <string_view>

class LongLineWrap;

// The program text area. It speaks the calculator's terms: the text is calculator codes, one byte
// each, with "\r\n" line breaks, and every position counts a line break as two. On screen each
// code is its Unicode look-alike and each line break a paragraph break.
class ProgramTextArea : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit ProgramTextArea(QWidget *parent = nullptr);

    // The program's codes, kept up to date with every change of the text: reading them costs
    // nothing however long the program is.
    const std::string &program() const { return m_program; }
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
    // Where a block's line starts in the program, and its codes without the line break: the one
    // place that knows how lines of the display stand in the program.
    int programStart(const QTextBlock &block) const;
    std::string_view lineCodes(const QTextBlock &block) const;

    // Features mark text each in a layer of their own; the text area shows every layer, later
    // layers on top, so one feature's marks never wipe out another's.
    enum class MarkLayer { CurrentLine, Partners, Matches, Count };
    void setMarks(MarkLayer layer, const QList<QTextEdit::ExtraSelection> &marks);

    // Keeps room at the left of the text for a gutter drawn there.
    void setGutterWidth(int width) { setViewportMargins(width, 0, 0, 0); }

    // How the lines wrap: word wrap, or anywhere while a line far longer than the view is held.
    const LongLineWrap &lineWrap() const { return *m_wrap; }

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
    void inputMethodEvent(QInputMethodEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;

private:
    // Brings the codes up to date after the document changed the display characters from
    // `position` on: `removed` of them went, `added` came.
    void followChange(int position, int removed, int added);

    // Inserts user text at the cursor, replacing its selection as typing does, without the
    // characters that have no code.
    void insertTyped(const QString &text);

    LongLineWrap *m_wrap;
    std::array<QList<QTextEdit::ExtraSelection>, static_cast<std::size_t>(MarkLayer::Count)> m_marks;
    std::string m_program;
    // The display length the codes stand for, to tell how much a change removed.
    int m_shownLength = 0;
    // The text setProgram is putting in place, while it does.
    const QString *m_arriving = nullptr;
};
