// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/MenuTree.h"

// Menu trees that several suites build blocks from.
namespace menuTrees {

// File with the items Open and Save, then Edit without items.
inline qarmel::MenuTree fileAndEdit()
{
    qarmel::MenuTree tree;
    tree.addTitle("File");
    tree.addItem(qarmel::NodePath{0}, "Open");
    tree.addItem(qarmel::NodePath{0}, "Save");
    tree.addTitle("Edit");
    return tree;
}

} // namespace menuTrees
