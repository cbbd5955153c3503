// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/RowAdjustment.h"

#include <array>

namespace qarmel {
namespace {

// Indexed by RowKind.
constexpr std::array<RowFieldSettings, 3> kSettingsByKind{{
    {20, FieldBackground::Window, true},
    {30, FieldBackground::MenuBar, false},
    {200, FieldBackground::Window, false},
}};

} // namespace

std::optional<RowFieldSettings> rowFieldSettings(std::optional<RowKind> kind)
{
    if (!kind)
        return std::nullopt;
    // The enum order indexes the table: Request gives limit 20 with its check box, Text 30 on the
    // menu-bar colour without it, DropDown 200 with none.
    return kSettingsByKind[static_cast<std::size_t>(*kind)];
}

} // namespace qarmel
