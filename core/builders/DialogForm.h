// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The fields of the Dialog pad: a title and six rows, each a Request, Text or DropDown line.
namespace qarmel {

// By position in a row's kind list.
enum class RowKind { Request, Text, DropDown };

inline constexpr std::size_t kDialogRowCount = 6;
inline constexpr int kDialogTitleLimit = 20;

struct DialogRow {
    // No kind while no entry of the kind list is selected.
    std::optional<RowKind> kind;
    bool ticked = false;
    std::string entry;
    std::string variable;
};

struct DialogForm {
    std::string title;
    std::array<DialogRow, kDialogRowCount> rows;
};

// The entries of a row's kind list; row 3 spells its last one differently, to the same effect.
std::array<std::string_view, 3> kindListEntries(std::size_t row);

// The kind chosen by a kind list's selected position; a negative position selects none.
std::optional<RowKind> rowKindAt(int position);

} // namespace qarmel
