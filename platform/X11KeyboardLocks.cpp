// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/KeyboardLocks.h"

// Qt's headers first: X11's macros (None, Bool, ...) break them otherwise.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <cstdint>

namespace {

// In the XKB event on the wire: the kind of XKB event in the second byte, and in a state
// notification the locked modifiers in the thirteenth.
constexpr int kXkbTypeByte = 1;
constexpr int kLockedModsByte = 12;

// Reads the locks once and then follows the server's XKB state notifications, which Qt's own
// connection receives: no request goes to the server while the keys stay as they are.
class X11KeyboardLocks : public KeyboardLocks, private QAbstractNativeEventFilter {
public:
    X11KeyboardLocks(Display *display, int xkbEvent)
        : m_display(display),
          m_xkbEvent(xkbEvent),
          m_numMask(XkbKeysymToModifiers(display, XK_Num_Lock)),
          m_locked(readLockedModifiers())
    {
        XkbSelectEventDetails(m_display, XkbUseCoreKbd, XkbStateNotify, XkbModifierLockMask, XkbModifierLockMask);
        XFlush(m_display);
        qGuiApp->installNativeEventFilter(this);
    }

    ~X11KeyboardLocks() override
    {
        if (qGuiApp)
            qGuiApp->removeNativeEventFilter(this);
    }

    bool capsLock() const override { return keyboardCapsLock() != m_ownCapsFlipped; }

    bool numLock() const override { return m_numMask != 0 && (m_locked & m_numMask); }

    void setCapsLock(bool on) override
    {
        XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XSync(m_display, False);
        m_locked = readLockedModifiers();
        // A server that refuses the change leaves the editor its own state, kept as a flip of the
        // keyboard's so that the physical key still toggles what the editor reads.
        m_ownCapsFlipped = keyboardCapsLock() != on;
        changed();
    }

private:
    bool nativeEventFilter(const QByteArray &, void *message, qintptr *) override
    {
        const auto *bytes = static_cast<const std::uint8_t *>(message);
        if ((bytes[0] & 0x7f) == m_xkbEvent && bytes[kXkbTypeByte] == XkbStateNotify
            && bytes[kLockedModsByte] != m_locked) {
            m_locked = bytes[kLockedModsByte];
            changed();
        }
        return false;
    }

    bool keyboardCapsLock() const { return m_locked & LockMask; }

    unsigned readLockedModifiers() const
    {
        XkbStateRec state{};
        if (XkbGetState(m_display, XkbUseCoreKbd, &state) != Success)
            return 0;
        return state.locked_mods;
    }

    Display *m_display;
    int m_xkbEvent;
    unsigned m_numMask;
    unsigned m_locked;
    bool m_ownCapsFlipped = false;
};

} // namespace

std::unique_ptr<KeyboardLocks> systemKeyboardLocks()
{
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        Display *display = x11->display();
        int opcode = 0, event = 0, error = 0, major = XkbMajorVersion, minor = XkbMinorVersion;
        if (display && XkbQueryExtension(display, &opcode, &event, &error, &major, &minor))
            return std::make_unique<X11KeyboardLocks>(display, event);
    }
    return std::make_unique<OwnKeyboardLocks>();
}
