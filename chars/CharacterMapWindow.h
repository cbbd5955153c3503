// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class ProgramEditor;
class QLabel;
class QTableWidget;

// The editor's own character map: the 256 calculator characters in sixteen rows of sixteen,
// each cell with its glyph and code, its name in the cell's tooltip and below the grid. A click
// or Enter inserts the character at the caret; code 0 is shown but never enters a program.
class CharacterMapWindow : public QWidget {
    Q_OBJECT

public:
    CharacterMapWindow(ProgramEditor &editor, QWidget *parent = nullptr);

    QTableWidget *grid() const { return m_grid; }
    static int codeAt(int row, int column);

private:
    void fill();
    void insertCode(int code);
    void describe(int code);

    ProgramEditor &m_editor;
    QTableWidget *m_grid;
    QLabel *m_detail;
};
