// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/LinePieces.h"

#include <QSyntaxHighlighter>

class ProgramTextArea;

// Colours each line by the core lexer's tokens and underlines the checker's problems on it. A
// string or comment ends with its line, so a line is coloured alone (a long line's pieces each read
// on from what the piece before leaves open): an edit re-colours the lines it touched at once, and after a large change
// (opening, formatting, switching a part) only the lines in view are coloured, the others when they come into view.
// Lines never shown cost nothing.
class ProgramHighlighter : public QSyntaxHighlighter {
    Q_OBJECT

public:
    // Changes over more lines than this are coloured as they come into view.
    static constexpr int kLinesAtOnce = 200;

    explicit ProgramHighlighter(ProgramTextArea &txt);

    // Colours the tokens and underlines the problems, each when asked; a change re-draws every line.
    void setParts(bool colouring, bool underlining);

protected:
    void highlightBlock(const QString &text) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void followChange(int position, int removed, int added);
    // Colours the lines in view that are not yet coloured for the current parts.
    void colourInView();
    void colour(const QTextBlock &block);
    void colourTokens(const QTextBlock &block);
    void underlineProblems(int textLength);

    ProgramTextArea &m_txt;
    // A large change starts a new generation: every block is coloured again when seen.
    int m_generation = 0;
    // What the block being coloured leaves open for the next piece of its line.
    qarmel::PieceStart m_leftOpen = qarmel::PieceStart::Code;
    bool m_colouring = false;
    bool m_underlining = false;
    bool m_colouringView = false;
};
