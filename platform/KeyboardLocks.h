// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>

// The toggles of Caps Lock and Num Lock. On an X server they are the real keyboard's; where the
// editor cannot read or set them it keeps a Caps state of its own, so the Caps key still works.
class KeyboardLocks {
public:
    virtual ~KeyboardLocks() = default;
    virtual bool capsLock() const = 0;
    virtual bool numLock() const = 0;
    virtual void setCapsLock(bool on) = 0;

    // Called after either lock may have changed, by the keyboard or through setCapsLock.
    void onChange(std::function<void()> changed) { m_changed = std::move(changed); }

protected:
    void changed() const
    {
        if (m_changed)
            m_changed();
    }

private:
    std::function<void()> m_changed;
};

// The editor's own state, used where there is no keyboard to ask (no X server) and by tests.
class OwnKeyboardLocks : public KeyboardLocks {
public:
    bool capsLock() const override { return m_caps; }
    bool numLock() const override { return m_num; }
    void setCapsLock(bool on) override
    {
        m_caps = on;
        changed();
    }
    void setNumLock(bool on)
    {
        m_num = on;
        changed();
    }

private:
    bool m_caps = false;
    bool m_num = false;
};

// The X server's keyboard when the application runs on one, else the editor's own state.
std::unique_ptr<KeyboardLocks> systemKeyboardLocks();
