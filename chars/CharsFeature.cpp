// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/CharsFeature.h"

#include "chars/CharacterPadCommands.h"
#include "chars/SpecialCharacterCommands.h"

void installCharacterInput(FrmMain &window)
{
    // CharacterPadCommands makes the window its parent, which keeps it alive; the pointer is not
    // kept here.
    new CharacterPadCommands(window);
    new SpecialCharacterCommands(window);
}
