// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/PadLayout.h"
#include "core/chars/PadVisibility.h"

#include <QObject>

class CharacterPadStrip;
class FrmMain;
class QAction;

// The character pads at work: a key inserts its text at the caret, an Enter key a line break,
// a Caps key flips Caps Lock, and the Keyboard menu, the function keys and the close buttons
// show and hide the pads.
class CharacterPadCommands : public QObject {
    Q_OBJECT

public:
    // Puts the pads into the window's character pad area and takes over the Keyboard menu.
    explicit CharacterPadCommands(FrmMain &window);

    void runPadCommand(qarmel::PadCommand command, qarmel::CharPad pad);

private:
    void onKey(qarmel::CharPad pad, qarmel::KeyRegion region, int index);
    void insertCharacter(int index);
    void showState();
    void showCapsLock();
    QAction *menuItem(qarmel::CharPad pad) const;

    FrmMain &m_window;
    CharacterPadStrip *m_strip;
    qarmel::CharPadsState m_state;
};
