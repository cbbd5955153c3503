// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/MenuTree.h"

#include <string>

// A calculator custom menu followed by the command that switches it on.
namespace qarmel {

// Items below items are left out.
std::string customBlock(const MenuTree &tree);

} // namespace qarmel
