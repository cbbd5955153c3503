// SPDX-License-Identifier: GPL-3.0-or-later
#include "search/SpecialCharacterKeys.h"

#include "core/chars/SpecialCharactersMenu.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <algorithm>
#include <vector>

namespace {

// A key combination together with the menu item whose text it types.
struct SpecialKey {
    QKeyCombination keys;
    const qarmel::SpecialCharItem *item;
};

// Only the first key of each item's shortcut text is kept. The store item comes first, then the
// remark item, then the Greek items.
std::vector<SpecialKey> specialKeys()
{
    std::vector<SpecialKey> keys;
    const auto add = [&](const qarmel::SpecialCharItem &item) {
        const QString shortcut = QString::fromUtf8(item.shortcut.data(), static_cast<qsizetype>(item.shortcut.size()));
        keys.push_back({QKeySequence(shortcut)[0], &item});
    };
    add(qarmel::storeMenuItem());
    add(qarmel::remarkMenuItem());
    for (const qarmel::SpecialCharItem &greek : qarmel::greekMenuItems())
        add(greek);
    return keys;
}

} // namespace

std::optional<std::string_view> specialCharacterOf(const QKeyEvent &key, bool capsLockOn)
{
    // The table is built on the first call and then reused.
    static const std::vector<SpecialKey> keys = specialKeys();
    // The keypad modifier is removed, so a keypad key matches the same table entry as its
    // main-keyboard key.
    const QKeyCombination pressed(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key()));
    const auto found = std::ranges::find(keys, pressed, &SpecialKey::keys);
    if (found == keys.end())
        return std::nullopt;
    // The item's text is chosen by Caps Lock, which decides between Greek small letters and
    // capitals.
    return found->item->text.forCapsLock(capsLockOn);
}
