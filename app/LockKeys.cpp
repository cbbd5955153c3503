// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LockKeys.h"

#include "platform/KeyboardLocks.h"

// Passes Caps Lock and Num Lock through to the keyboard and keeps the Insert mode here. Each
// keyboard change and each Insert press or release emits changed. The destructor clears the
// keyboard's callback, because the callback captures this.
LockKeys::LockKeys(KeyboardLocks &keyboard, QObject *parent) : QObject(parent), m_keyboard(keyboard)
{
    m_keyboard.onChange([this] { emit changed(); });
}

LockKeys::~LockKeys()
{
    m_keyboard.onChange({});
}

bool LockKeys::capsLock() const
{
    return m_keyboard.capsLock();
}

bool LockKeys::numLock() const
{
    return m_keyboard.numLock();
}

void LockKeys::setCapsLock(bool on)
{
    m_keyboard.setCapsLock(on);
}

void LockKeys::pressInsert()
{
    m_overwriting = !m_overwriting;
    m_insertHeld = true;
    emit changed();
}

void LockKeys::releaseInsert()
{
    m_insertHeld = false;
    emit changed();
}
