// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/CommandPad.h"

#include <array>

// The five catalog panels of built-in functions; a click on a caption inserts the function's name
// with its opening parenthesis, and the caret stays after it.
namespace qarmel {

// In the order of the main menu's "Menu" items.
enum class CatalogPanel { Algebra, Calculus, List, Matrix, Number };
inline constexpr std::array<CatalogPanel, 5> kCatalogPanels{
    CatalogPanel::Algebra, CatalogPanel::Calculus, CatalogPanel::List, CatalogPanel::Matrix, CatalogPanel::Number};

// The title is also the caption of the panel's menu item.
const CommandPad &catalogPanel(CatalogPanel panel);

} // namespace qarmel
