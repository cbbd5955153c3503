// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class Clipboard;
class ProgramEditor;

// Cut, Copy, Paste, Select All and Copy Your Code: the program text and the system clipboard.
// Paste is an insertion like every other command: the selection stays, after the pasted text.
class EditCommands : public QObject {
    Q_OBJECT

public:
    EditCommands(ProgramEditor &editor, Clipboard &clipboard, QObject *parent = nullptr);

    void cut();
    void copy();
    void paste();
    void selectAll();
    void copyYourCode();

private:
    void putOnClipboard(const std::string &program);

    ProgramEditor &m_editor;
    Clipboard &m_clipboard;
};
