// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Turns a variable name and comma-separated choices into a PopUp command followed by an If/ElseIf
// chain with one empty branch per choice. The caret stays after the inserted text.
namespace qarmel {

inline constexpr int kPopUpVariableLimit = 8;
inline constexpr std::string_view kPopUpVariableTooltip = "PopUp Variable";
inline constexpr std::string_view kPopUpChoicesTooltip =
    "Type the PopUp items here, separated with commas, e.g. Egypt, Japan, Peru, Norway";

// Shown with a warning icon when either field is empty; nothing is inserted then.
inline constexpr std::string_view kPopUpNoEntryTitle = "No Entry found";
inline constexpr std::string_view kPopUpNoEntryMessage =
    "You must Enter variable with max 8 characters and some choices";

// Both fields are taken exactly as typed. Empty when either is empty.
std::optional<std::string> popUpText(std::string_view variable, std::string_view choices);

} // namespace qarmel
