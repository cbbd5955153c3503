// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// One clickable command of a pad or catalog panel, as data: what it shows and what a click inserts.
namespace qarmel {

// Most commands insert a fixed text; a few build their text from the program or from fields.
enum class PadAction {
    InsertText,
    BuildPopUp, // from the PopUp variable and choice fields
    DeclareLocal, // a Local line naming the program's assigned variables
    DeclareDelvar, // the same as a Delvar line
};

// No offset: the caret stays right after the inserted text.
inline constexpr std::optional<int> kCaretAfterText = std::nullopt;

struct PadCommand {
    std::string_view caption; // calculator codes, shown on the pad
    std::string_view tooltip; // plain text; empty when the command has none
    std::string_view text; // calculator codes inserted at the caret
    // Caret position after the click, counted from where the text went in.
    std::optional<int> caretOffset = kCaretAfterText;
    PadAction action = PadAction::InsertText;
};

} // namespace qarmel
