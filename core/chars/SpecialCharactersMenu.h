// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/chars/CapsText.h"

#include <span>
#include <string_view>

// The Special Characters menu. Each letter item inserts one code at the start of the selection,
// which collapses rather than being replaced, and leaves the caret after it. The Greek letters
// follow Caps Lock exactly as the Greek pad's keys of the same name.
namespace qarmel {

struct SpecialCharItem {
    std::string_view caption;
    // In the form QKeySequence reads ("F3", "Ctrl+A").
    std::string_view shortcut;
    CapsText text;
};

inline constexpr int kGreekMenuItemCount = 16;

const SpecialCharItem &storeMenuItem();
const SpecialCharItem &remarkMenuItem();
// Greek(0) to Greek(15) in menu order.
std::span<const SpecialCharItem, kGreekMenuItemCount> greekMenuItems();

inline constexpr std::string_view kCharMapCaption = "Character Map";
inline constexpr std::string_view kCharMapShortcut = "F9";
inline constexpr std::string_view kCharMapMissingMessage =
    "The File Following File couldn't be found : charmap.exe\r\nPlease Try to install it.";
inline constexpr std::string_view kCharMapMissingTitle = "Qarmel Ti Program Editor";

} // namespace qarmel
