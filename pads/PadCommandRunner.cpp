// SPDX-License-Identifier: GPL-3.0-or-later
#include "pads/PadCommandRunner.h"

#include "app/ErrorReporting.h"
#include "app/ProgramEditor.h"
#include "app/ProgramTextArea.h"
#include "app/TextConversion.h"
#include "core/pads/PopUpBuilder.h"
#include "platform/MessageBoxes.h"

#include <QLineEdit>

PadCommandRunner::PadCommandRunner(ProgramEditor &editor, const PopUpFields &popUp, QObject *parent)
    : QObject(parent), m_editor(editor), m_popUp(popUp)
{
}

void PadCommandRunner::run(const qarmel::PadCommand &command)
{
    // Every action runs inside guarded with the editor's message boxes, the one path shared by the
    // pads, the catalogs and the search.
    guarded(m_editor.messages(), [&] {
        switch (command.action) {
        case qarmel::PadAction::InsertText:
            // Only this action inserts the command's own text; the others build their text first.
            m_editor.insertCommand(command.text, command.caretOffset);
            break;
        case qarmel::PadAction::BuildPopUp:
            buildPopUp();
            break;
        case qarmel::PadAction::DeclareLocal:
            declare(qarmel::DeclarationKind::Local);
            break;
        case qarmel::PadAction::DeclareDelvar:
            declare(qarmel::DeclarationKind::Delvar);
            break;
        }
    });
}

void PadCommandRunner::buildPopUp()
{
    // Both fields go through codesOf and only the resulting program codes reach the builder.
    const auto text =
        qarmel::popUpText(codesOf(m_popUp.PopVar->text()).program, codesOf(m_popUp.TxtPop->text()).program);
    // An empty result means no entry could be built: a warning is shown and nothing is inserted.
    if (!text) {
        m_editor.messages().warning(fromUtf8(qarmel::kPopUpNoEntryTitle), fromUtf8(qarmel::kPopUpNoEntryMessage));
        return;
    }
    m_editor.insertCommand(*text);
}

void PadCommandRunner::declare(qarmel::DeclarationKind kind)
{
    // Before a program is started TxtEditor refuses with the message that asks for one; a notice
    // about the welcome text would only mislead.
    if (!m_editor.isStarted()) {
        m_editor.TxtEditor({}, m_editor.SavedSelStart());
        return;
    }
    // declarationFor reads the whole program text and returns either a declaration line with its
    // position or a notice.
    const qarmel::DeclarationOutcome outcome = qarmel::declarationFor(kind, m_editor.Txt().program());
    if (!outcome.declaration) {
        m_editor.messages().information(kEditorTitle, fromUtf8(outcome.notice));
        return;
    }
    // The saved selection start is moved first because TxtEditor is handed that saved start as
    // where the line goes.
    m_editor.setSavedSelStart(outcome.declaration->position);
    m_editor.TxtEditor(outcome.declaration->line, m_editor.SavedSelStart());
}
