// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

class QKeyEvent;

// The shortcut keys of the Special Characters menu (F3 store, F2 remark, Ctrl+letters Greek) as
// typed in a field of another window: the codes the key's menu item inserts, the Greek capitals
// while Caps Lock is on, or nothing for any other key.
std::optional<std::string_view> specialCharacterOf(const QKeyEvent &key, bool capsLockOn);
