#include "CapsLock.h"

#include "FrmMain.h"
#include "LockKeys.h"

bool capsLockOn(const FrmMain &window)
{
    return window.GetCapsLockKey() == -1;
}

void flipCapsLock(FrmMain &window)
{
    window.lockKeys().setCapsLock(!capsLockOn(window));
}
