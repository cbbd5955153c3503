// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/MenuTree.h"

#include <optional>

// Reordering a menu tree by drag and drop. Titles move among the titles and items among the items
// of any title, so the tree keeps its two levels; the title list follows the titles' new order.
namespace qarmel {

// Where on a row the dragged node was let go.
enum class DropSpot { Above, On, Below };

// Moves `dragged` to the place the drop stands for and gives its new path, or nothing when the
// tree does not take the drop there:
// - a title goes before the title it is dropped above, after the title otherwise (dropped on an
//   item, after that item's title), and after all titles when dropped on no node;
// - an item goes before the item it is dropped above and after it otherwise; dropped on a title
//   it becomes that title's last item, below a title its first, above a title the previous
//   title's last; dropped on a node below an item it goes after that node's item;
// - nodes below items do not move, and items do not move to no node.
// Throws Failure when `dragged` or `target` is not in the tree.
std::optional<NodePath> dropNode(MenuTree &tree, const NodePath &dragged, const std::optional<NodePath> &target,
                                 DropSpot spot);

} // namespace qarmel
