// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/TreeDrop.h"

namespace qarmel {
namespace {

// Takes out of a list the entry at `from`, then counts `before` among the entries left.
std::size_t indexAfterTakingOut(std::size_t before, std::size_t from)
{
    // Example: taking out index 1 and aiming before index 4 gives 3, because the old 4 slides down
    // one place; a target at or below `from` keeps its index, so `before == from` leaves the title
    // where it was.
    return before > from ? before - 1 : before;
}

NodePath dropTitle(MenuTree &tree, std::size_t from, const std::optional<NodePath> &target, DropSpot spot)
{
    // With no target the title goes after all titles.
    std::size_t before = tree.titleCount();
    if (target) {
        const std::size_t title = target->front();
        // Only a drop Above the title row itself lands before that title; a drop On or Below it,
        // or on any node under it, lands after it. Example: target {2, 0} Above gives before 3.
        before = target->size() == 1 && spot == DropSpot::Above ? title : title + 1;
    }
    return tree.moveTitle(from, indexAfterTakingOut(before, from));
}

struct ItemPlace {
    std::size_t title;
    std::size_t before;
};

std::optional<ItemPlace> itemPlace(const MenuTree &tree, const NodePath &target, DropSpot spot)
{
    const std::size_t title = target.front();
    if (target.size() > 1) {
        const std::size_t item = target[1];
        // Above the item row itself means before that item; On, Below, or any node deeper under
        // the item means after it.
        return ItemPlace{title, target.size() == 2 && spot == DropSpot::Above ? item : item + 1};
    }
    switch (spot) {
    case DropSpot::On:
        return ItemPlace{title, tree.node({title}).children.size()};
    case DropSpot::Below:
        return ItemPlace{title, 0};
    case DropSpot::Above:
        // Above the first title there is no previous title to take the item.
        if (title == 0)
            return std::nullopt;
        return ItemPlace{title - 1, tree.node({title - 1}).children.size()};
    }
    // Reached only for a spot value outside the three named ones.
    return std::nullopt;
}

std::optional<NodePath> dropItem(MenuTree &tree, const NodePath &dragged, const std::optional<NodePath> &target,
                                 DropSpot spot)
{
    if (!target)
        return std::nullopt;
    const auto place = itemPlace(tree, *target, spot);
    if (!place)
        return std::nullopt;
    // Only a move within the same title shifts the indexes: dragging {0, 1} to before 3 of title 0
    // gives 2.
    const std::size_t before =
        place->title == dragged[0] ? indexAfterTakingOut(place->before, dragged[1]) : place->before;
    return tree.moveItem(dragged, place->title, before);
}

} // namespace

std::optional<NodePath> dropNode(MenuTree &tree, const NodePath &dragged, const std::optional<NodePath> &target,
                                 DropSpot spot)
{
    // The lookups' results are unused; they run first so that a dragged or target path not in the
    // tree stops the drop, with the Failure the header names, before anything moves.
    tree.node(dragged);
    if (target)
        tree.node(*target);
    switch (dragged.size()) {
    case 1:
        return dropTitle(tree, dragged[0], target, spot);
    case 2:
        return dropItem(tree, dragged, target, spot);
    // Nodes below items do not move.
    default:
        return std::nullopt;
    }
}

} // namespace qarmel
