// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/CharacterPadCommands.h"

#include "app/ErrorReporting.h"
#include "app/FrmMain.h"
#include "app/LockKeys.h"
#include "app/MainMenu.h"
#include "app/ProgramEditor.h"
#include "chars/CapsLock.h"
#include "chars/CharacterPadStrip.h"

#include <QAction>
#include <QHBoxLayout>

namespace {

// The Keyboard menu lists the pads in the order of their shortcuts, F4 first.
constexpr int kFirstPadShortcut = 4;

} // namespace

using qarmel::CharPad;
using qarmel::KeyRegion;
using qarmel::PadCommand;

// m_state starts from initialCharPadsState; m_strip has no parent until the layout below puts it
// into the pad area.
CharacterPadCommands::CharacterPadCommands(FrmMain &window)
    : QObject(&window), m_window(window), m_strip(new CharacterPadStrip), m_state(qarmel::initialCharPadsState())
{
    QWidget &area = window.characterPadArea();
    auto *layout = new QHBoxLayout(&area);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretches on both sides keep the fixed-width strip centred in the area.
    layout->addStretch();
    layout->addWidget(m_strip);
    layout->addStretch();

    connect(m_strip, &CharacterPadStrip::keyClicked, this, &CharacterPadCommands::onKey);
    for (const qarmel::CharPadInfo &info : qarmel::charPads())
        connect(menuItem(info.pad), &QAction::triggered, this,
                [this, pad = info.pad] { runPadCommand(PadCommand::MenuItem, pad); });
    // The Caps lamps follow the physical key too.
    connect(&window.lockKeys(), &LockKeys::changed, this, &CharacterPadCommands::showCapsLock);
    // Makes the pads, menu items and Caps lamps match the starting state before any command runs.
    showState();
    showCapsLock();
}

void CharacterPadCommands::runPadCommand(PadCommand command, CharPad pad)
{
    // The state is only ever replaced by afterPadCommand's result and then shown, so the strip and
    // the menu follow m_state alone.
    m_state = qarmel::afterPadCommand(m_state, command, pad);
    showState();
}

void CharacterPadCommands::onKey(CharPad pad, KeyRegion region, int index)
{
    guarded(m_window.editor().messages(), [&] {
        switch (region) {
        case KeyRegion::Character:
            insertCharacter(index);
            break;
        case KeyRegion::Enter:
            m_window.editor().insertCommand(qarmel::kEnterKeyText);
            break;
        case KeyRegion::Caps:
            flipCapsLock(m_window);
            break;
        case KeyRegion::Function:
            // A function key with no target pad does nothing.
            if (const auto target = qarmel::functionKeyTarget(index))
                runPadCommand(PadCommand::FunctionKey, *target);
            break;
        case KeyRegion::Close:
            // A close button acts on the pad it sits on, which the strip adds to the signal.
            runPadCommand(PadCommand::CloseButton, pad);
            break;
        case KeyRegion::Inert:
            break;
        }
    });
}

void CharacterPadCommands::insertCharacter(int index)
{
    const qarmel::CharKey *key = qarmel::findCharKey(index);
    // An index with no key does nothing; otherwise the text chosen depends on whether Caps Lock is
    // on now.
    if (key)
        m_window.editor().insertCommand(key->text.forCapsLock(capsLockOn(m_window)));
}

void CharacterPadCommands::showState()
{
    m_strip->showPads(m_state);
    for (const qarmel::CharPadInfo &info : qarmel::charPads())
        menuItem(info.pad)->setEnabled(m_state.menuEnabled[static_cast<std::size_t>(info.pad)]);
}

void CharacterPadCommands::showCapsLock()
{
    m_strip->setCapsLamp(capsLockOn(m_window));
}

QAction *CharacterPadCommands::menuItem(CharPad pad) const
{
    // Function key numbers map to menu positions from F4: F4 is item 0, F5 item 1; at() throws if
    // a number falls outside the list.
    return m_window.menu().keyboardPads.at(qarmel::charPad(pad).functionKeyNumber - kFirstPadShortcut);
}
