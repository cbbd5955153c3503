#include "KeyboardLocks.h"

// Qt's headers first: X11's macros (None, Bool, ...) break them otherwise.
#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/keysym.h>

namespace {

class X11KeyboardLocks : public KeyboardLocks {
public:
    explicit X11KeyboardLocks(Display *display) : m_display(display) {}

    bool capsLock() const override { return keyboardCapsLock() != m_ownCapsFlipped; }

    bool numLock() const override
    {
        const unsigned numMask = XkbKeysymToModifiers(m_display, XK_Num_Lock);
        return numMask != 0 && (lockedModifiers() & numMask);
    }

    void setCapsLock(bool on) override
    {
        XkbLockModifiers(m_display, XkbUseCoreKbd, LockMask, on ? LockMask : 0);
        XSync(m_display, False);
        // A server that refuses the change leaves the editor its own state, kept as a flip of the
        // keyboard's so that the physical key still toggles what the editor reads.
        m_ownCapsFlipped = keyboardCapsLock() != on;
    }

private:
    bool keyboardCapsLock() const { return lockedModifiers() & LockMask; }

    unsigned lockedModifiers() const
    {
        XkbStateRec state{};
        if (XkbGetState(m_display, XkbUseCoreKbd, &state) != Success)
            return 0;
        return state.locked_mods;
    }

    Display *m_display;
    bool m_ownCapsFlipped = false;
};

} // namespace

std::unique_ptr<KeyboardLocks> systemKeyboardLocks()
{
    if (const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (Display *display = x11->display())
            return std::make_unique<X11KeyboardLocks>(display);
    return std::make_unique<OwnKeyboardLocks>();
}
