// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Captions, tooltips and messages of the find-and-replace window and its menu command.
namespace qarmel {

inline constexpr std::string_view kFindWindowCaption = "Find/Replace";
inline constexpr std::string_view kCaseSensitiveCaption = "Case Senstive";
inline constexpr std::string_view kWholeWordCaption = "Find Whole Word";
inline constexpr std::string_view kFindTooltip = "Click to find your entry.";
inline constexpr std::string_view kReplaceTooltip = "Click to Replace your Entry.";
inline constexpr std::string_view kReplaceAllCaption = "Replace All";
inline constexpr std::string_view kReplaceAllTooltip = "Click to Replace your Entry everywhere in the program.";

// Both shown with the information icon.
inline constexpr std::string_view kFindMessageTitle = "Qarmel TI Editor";
inline constexpr std::string_view kNoFindTextMessage = "No Data Entry to compare with";
inline constexpr std::string_view kNoMatchMessage = "End of File or no Match Found";

inline constexpr std::string_view kFindMenuCaption = "Find And/Or Replace";
inline constexpr std::string_view kFindMenuShortcut = "Ctrl+H";
// Shown with the exclamation icon when no program is being edited.
inline constexpr std::string_view kFindUnavailableTitle = "Qarmel TI92+ Editor";
inline constexpr std::string_view kFindUnavailableMessage =
    "You can use the Find/Replace while you're editing a program or writing a new program";

} // namespace qarmel
