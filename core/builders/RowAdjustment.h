// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/DialogForm.h"

#include <optional>

// How a Dialog row's variable field and check box suit the row's kind. The variable field stays
// enabled whatever the kind; a Text row greys its background to show that the field is not used.
namespace qarmel {

enum class FieldBackground { Window, MenuBar };

struct RowFieldSettings {
    // Applies to typing only: a longer text already in the field stays.
    int variableLimit;
    FieldBackground variableBackground;
    // A disabled check box is also unticked, so its row gets no conversion line.
    bool checkBoxEnabled;
};

// The rows as the pad starts.
inline constexpr RowFieldSettings kInitialRowFieldSettings{8, FieldBackground::Window, true};

// Applied when the row's kind list loses the focus; no kind changes nothing.
std::optional<RowFieldSettings> rowFieldSettings(std::optional<RowKind> kind);

} // namespace qarmel
