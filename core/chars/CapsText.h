// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// What a key or menu item inserts, as calculator codes, with Caps Lock off and on. Most insert
// the same in both states; the letters a to z and five Greek letters insert their capital.
namespace qarmel {

struct CapsText {
    std::string_view lower;
    std::string_view upper;

    constexpr std::string_view forCapsLock(bool capsLockOn) const { return capsLockOn ? upper : lower; }
    constexpr bool followsCapsLock() const { return lower != upper; }
};

} // namespace qarmel
