// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class KeyboardLocks;

// The lock keys as the editor shows and uses them: Caps Lock and Num Lock read from the keyboard,
// and the Insert mode, which the editor keeps itself since the keyboard has none to ask. Tells
// its listeners whenever one of them changes.
class LockKeys : public QObject {
    Q_OBJECT

public:
    explicit LockKeys(KeyboardLocks &keyboard, QObject *parent = nullptr);
    ~LockKeys() override;

    bool capsLock() const;
    bool numLock() const;
    void setCapsLock(bool on);

    // Overwrite typing: switched by each press of Insert alone.
    bool overwriting() const { return m_overwriting; }
    // The Insert light: on in overwrite typing and while Insert is held down.
    bool insertLight() const { return m_overwriting || m_insertHeld; }
    void pressInsert();
    void releaseInsert();

signals:
    void changed();

private:
    KeyboardLocks &m_keyboard;
    bool m_overwriting = false;
    bool m_insertHeld = false;
};
