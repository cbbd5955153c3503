// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/FindField.h"

#include "app/TextConversion.h"
#include "core/text/DisplayText.h"
#include "core/text/Insertion.h"
#include "search/SpecialCharacterKeys.h"

#include <QKeyEvent>

// The capsLockOn callback is stored and called on every Special Characters key press, so the
// choice between Greek small letters and capitals follows the key state at that moment.
FindField::FindField(std::function<bool()> capsLockOn, QWidget *parent)
    : QLineEdit(parent), m_capsLockOn(std::move(capsLockOn))
{
    // Qt emits textEdited only for the user's own typing, pasting and editing, not for setText, so
    // the setText inside keepCalculatorCharacters does not call it again.
    connect(this, &QLineEdit::textEdited, this, &FindField::keepCalculatorCharacters);
}

std::string FindField::calculatorText() const
{
    // The shown text is turned back into codes, and only the codes before the first code 0 are
    // kept.
    return std::string(qarmel::cutAtCodeZero(codesOf(text()).program));
}

bool FindField::event(QEvent *event)
{
    // The Special Characters keys type their character here. The main window's shortcuts reach
    // this tool window too, and would otherwise put it into the program text.
    if (event->type() == QEvent::ShortcutOverride && specialCharacterOf(*static_cast<QKeyEvent *>(event), false)) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void FindField::keyPressEvent(QKeyEvent *event)
{
    // The codes of the key's menu item are inserted at the cursor as their look-alike characters.
    if (const auto codes = specialCharacterOf(*event, m_capsLockOn())) {
        insert(shownText(*codes));
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FindField::keepCalculatorCharacters(const QString &text)
{
    const qarmel::EncodedText encoded = codesOf(text);
    // Text whose every character has a code stays as typed, cursor included.
    if (encoded.leftOut.empty())
        return;
    // The cursor is placed again by encoding only the text before it. For example, with the text
    // "aXb" where X has no code and the cursor after X, the part before the cursor encodes to one
    // code, so the cursor lands at 1, between a and b.
    const qarmel::EncodedText beforeCursor = codesOf(text.left(cursorPosition()));
    setText(shownText(encoded.program));
    setCursorPosition(static_cast<int>(shownText(beforeCursor.program).size()));
    // The left-out characters are reported only after the field already shows the kept text.
    emit charactersLeftOut(QString::fromStdU16String(encoded.leftOut));
}
