// SPDX-License-Identifier: GPL-3.0-or-later
#include "chars/CapsLock.h"

#include "app/FrmMain.h"
#include "app/LockKeys.h"

bool capsLockOn(const FrmMain &window)
{
    // Caps Lock counts as on only when GetCapsLockKey reports -1; any other value reads as off.
    return window.GetCapsLockKey() == -1;
}

void flipCapsLock(FrmMain &window)
{
    window.lockKeys().setCapsLock(!capsLockOn(window));
}
