#include "CapsLock.h"

#include "FrmMain.h"
#include "KeyboardLocks.h"
#include "LockIndicator.h"
#include "StatusStrip.h"

bool capsLockOn(const FrmMain &window)
{
    return window.GetCapsLockKey() == -1;
}

void flipCapsLock(FrmMain &window)
{
    window.platform().locks->setCapsLock(!capsLockOn(window));
    window.statusStrip().Caps->setOn(capsLockOn(window));
}
