// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramEditor.h"

#include "app/ErrorReporting.h"
#include "app/Fonts.h"
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "core/text/Insertion.h"
#include "core/text/NewProgram.h"

#include <QLineEdit>

namespace {

// The message shown when a command tries to insert before a program has been started.
const QString kStartFirst =
    QStringLiteral("You've to click on New program Icon first or Select New Program from the file menu");

} // namespace

ProgramEditor::ProgramEditor(ProgramTextArea &txt, QLineEdit &txtFile, QLineEdit &txtFolder, MessageBoxes &messages,
                             QObject *parent)
    : QObject(parent), m_txt(txt), m_txtFile(txtFile), m_txtFolder(txtFolder), m_messages(messages)
{
    // Characters that could not be typed or pasted become a notice on the status strip instead of
    // a message box.
    connect(&m_txt, &ProgramTextArea::charactersLeftOut, this, &ProgramEditor::reportLeftOut);
    // A new name or folder is work to save as much as the text is.
    for (QLineEdit *field : {&m_txtFile, &m_txtFolder})
        connect(field, &QLineEdit::textEdited, this, [this] { m_txt.document()->setModified(true); });
}

void ProgramEditor::TxtEditor(std::string_view whatever, double cursor)
{
    guarded(m_messages, [&] {
        if (!isStarted()) {
            m_messages.information(kEditorTitle, kStartFirst);
            return;
        }
        // Inside a line break, the text area's position mapping snaps to its start.
        m_txt.insertProgram(qarmel::roundCursor(cursor, m_txt.programLength()), qarmel::cutAtCodeZero(whatever));
        // Focus goes back to the text so the user can keep typing after a pad or menu command.
        m_txt.setFocus();
    });
}

void ProgramEditor::insertCommand(std::string_view text, std::optional<int> caretOffset)
{
    guarded(m_messages, [&] {
        // The start of the selection is stored so that SavedSelStart can return it afterwards.
        // Example: with a start of 10 and an offset of 3, the caret ends at 13. The insertion goes
        // at that position without replacing the selection.
        m_savedSelStart = m_txt.selectionStart();
        TxtEditor(text, m_savedSelStart);
        if (caretOffset)
            m_txt.setCaretPosition(static_cast<int>(m_savedSelStart) + *caretOffset);
    });
}

void ProgramEditor::newProgram()
{
    guarded(m_messages, [&] {
        // startEditing comes first: it enables the text area, which is what lets TxtEditor accept
        // the template below.
        startEditing();
        setField(m_txtFolder, qarmel::kNewProgramFolder);
        setField(m_txtFile, qarmel::kNewProgramName);
        m_txt.setProgram({});
        // After the empty program is set, the caret is at 0, so the template goes in at the start.
        m_savedSelStart = m_txt.caretPosition();
        TxtEditor(qarmel::kProgramTemplate, m_savedSelStart);
        m_txt.setCaretPosition(static_cast<int>(m_savedSelStart) + qarmel::kProgramTemplateCaret);
        // Undo stops at the template: the program before New is gone on purpose.
        m_txt.document()->clearUndoRedoStacks();
        // Clearing the modified flag after the template means a fresh program counts as unsaved
        // only after the user changes it.
        markSaved();
        emit newProgramStarted();
    });
}

void ProgramEditor::openProgram(std::string_view program, std::string_view name, std::string_view folder)
{
    // Unlike newProgram, this runs without the guard, so any failure here reaches the caller.
    startEditing();
    setField(m_txtFolder, folder);
    setField(m_txtFile, name);
    m_txt.setProgram(program);
    m_txt.setCaretPosition(0);
    m_txt.setFocus();
    // The program just read and its fields are marked as saved, so an untouched file asks nothing
    // on close.
    markSaved();
}

void ProgramEditor::showWelcome()
{
    // Disabling the text area is what makes isStarted false until startEditing enables it again.
    m_txt.setEnabled(false);
    QFont font = m_txt.font();
    font.setFamily(fonts::kWelcome);
    m_txt.setFont(font);
    m_txt.setProgram(qarmel::welcomeText());
    markSaved();
    emit startedChanged(false);
}

void ProgramEditor::startEditing()
{
    QFont font = m_txt.font();
    font.setFamily(fonts::kProgram);
    font.setPointSizeF(fonts::kProgramPointSize);
    m_txt.setFont(font);
    m_txt.setEnabled(true);
    emit startedChanged(true);
}

bool ProgramEditor::isStarted() const
{
    // Being started means the text area is enabled: showWelcome clears it and startEditing sets
    // it.
    return m_txt.isEnabled();
}

bool ProgramEditor::hasUnsavedChanges() const
{
    // The welcome text never counts as unsaved, whatever its modified flag says.
    return isStarted() && m_txt.document()->isModified();
}

void ProgramEditor::markSaved()
{
    m_txt.document()->setModified(false);
}

std::string ProgramEditor::programName() const
{
    // Returns only the field's text after encoding, without the characters that have no calculator
    // code.
    return codesOf(m_txtFile.text()).program;
}

std::string ProgramEditor::programFolder() const
{
    return codesOf(m_txtFolder.text()).program;
}

void ProgramEditor::setField(QLineEdit &field, std::string_view value)
{
    // The value first goes through the core's fieldValue, and only the result is shown in the
    // field.
    field.setText(shownText(qarmel::fieldValue(value)));
}

void ProgramEditor::reportLeftOut(const QString &characters)
{
    // Sent as a notice, not a box, so typing is not interrupted.
    emit notice(tr("These characters have no calculator code and were left out: %1").arg(characters));
}
