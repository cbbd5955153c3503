// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/EditCommands.h"

#include "app/ErrorReporting.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "platform/Clipboard.h"

EditCommands::EditCommands(ProgramEditor &editor, Clipboard &clipboard, QObject *parent)
    : QObject(parent), m_editor(editor), m_clipboard(clipboard)
{
}

void EditCommands::putOnClipboard(const std::string &program)
{
    // Other programs expect ordinary line breaks on the clipboard, as shownText writes them.
    m_clipboard.setText(shownText(program));
}

void EditCommands::cut()
{
    // Copied before removal: if the clipboard step throws, guarded skips the removal and the
    // selection stays.
    guarded(m_editor.messages(), [&] {
        putOnClipboard(m_editor.Txt().selectedProgram());
        m_editor.Txt().removeSelection();
    });
}

void EditCommands::copy()
{
    guarded(m_editor.messages(), [&] { putOnClipboard(m_editor.Txt().selectedProgram()); });
}

void EditCommands::paste()
{
    guarded(m_editor.messages(), [&] {
        // Splits the clipboard text into program codes and the characters that had no code.
        const qarmel::EncodedText pasted = codesOf(m_clipboard.text());
        // The pasted codes go in at the start of the selection.
        const int pastePosition = m_editor.Txt().selectionStart();
        m_editor.TxtEditor(pasted.program, pastePosition);
        // Left-out characters are reported only once the editor is started; before that they are
        // dropped without a word.
        if (!pasted.leftOut.empty() && m_editor.isStarted())
            m_editor.reportLeftOut(QString::fromStdU16String(pasted.leftOut));
    });
}

void EditCommands::selectAll()
{
    // Selects from position 0 to the program's length.
    guarded(m_editor.messages(), [&] { m_editor.Txt().setSelection(0, m_editor.Txt().programLength()); });
}

void EditCommands::copyYourCode()
{
    // Copies the whole program whatever is selected, leaving the selection alone.
    guarded(m_editor.messages(), [&] { putOnClipboard(m_editor.Txt().program()); });
}
