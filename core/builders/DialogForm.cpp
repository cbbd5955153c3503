// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/DialogForm.h"

#include "core/common/Failure.h"

namespace qarmel {

std::array<std::string_view, 3> kindListEntries(std::size_t row)
{
    constexpr std::size_t kOddlySpelledRow = 3;
    // Only the spelling differs: rowKindAt goes by position, so "DropDownn" still chooses
    // DropDown.
    return {"Request", "Text", row == kOddlySpelledRow ? "DropDownn" : "DropDown"};
}

std::optional<RowKind> rowKindAt(int position)
{
    constexpr std::array kinds{RowKind::Request, RowKind::Text, RowKind::DropDown};
    if (position < 0)
        return std::nullopt;
    // A position of 3 or more throws Failure, as no kind list has more entries.
    if (position >= static_cast<int>(kinds.size()))
        throw Failure("A kind list has three entries.");
    return kinds[static_cast<std::size_t>(position)];
}

} // namespace qarmel
