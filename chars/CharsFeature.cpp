#include "CharsFeature.h"

#include "CharacterPadCommands.h"
#include "SpecialCharacterCommands.h"

void installCharacterInput(FrmMain &window)
{
    new CharacterPadCommands(window);
    new SpecialCharacterCommands(window);
}
