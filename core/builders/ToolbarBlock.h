// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/MenuTree.h"

#include <string>

// A calculator toolbar menu with a label for every entry, and the skeleton of those labels that
// the program jumps to; every item's label ends in a jump to one end label numbered per block.
namespace qarmel {

struct ToolbarBlock {
    // "Toolbar" ... "EndTBar", inserted first.
    std::string block;
    // The labels, inserted right after the block.
    std::string labels;
    // The running ToolbarNumber after this block: the number of its end label.
    int toolbarNumber = 0;
};

// Takes the ToolbarNumber before the press. Items below items are left out.
ToolbarBlock toolbarBlock(const MenuTree &tree, int toolbarNumber);

} // namespace qarmel
