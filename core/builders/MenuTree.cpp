// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/builders/MenuTree.h"

#include "core/common/Failure.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace qarmel {
namespace {

// Appended to a title's text to form its key, so "File" is keyed "Files".
constexpr char kKeySuffix = 's';

// Shared by the const and the mutable lookup; `Titles` is the possibly const list of titles.
template <typename Titles>
auto &walk(Titles &titles, const NodePath &path)
{
    // An empty path names no node and is refused like a missing selection.
    if (path.empty())
        throw Failure("No title or item is selected.");
    auto *level = &titles;
    // The pointer type follows titles, so the const caller gets a const node and the mutable one a
    // mutable node.
    decltype(&titles[0]) found = nullptr;
    for (const std::size_t index : path) {
        // Every index is checked against its own level, so a path left stale by a deletion or move
        // throws instead of reaching past a list.
        if (index >= level->size())
            throw Failure("The selected title or item is no longer in the menu.");
        found = &(*level)[index];
        level = &found->children;
    }
    return *found;
}

const NodePath &selection(const std::optional<NodePath> &selected)
{
    if (!selected)
        throw Failure("No title or item is selected.");
    return *selected;
}

void moveBetween(std::vector<MenuNode> &from, std::size_t fromIndex, std::vector<MenuNode> &to, std::size_t toIndex)
{
    MenuNode moving = std::move(from[fromIndex]);
    from.erase(from.begin() + static_cast<std::ptrdiff_t>(fromIndex));
    to.insert(to.begin() + static_cast<std::ptrdiff_t>(toIndex), std::move(moving));
}

} // namespace

std::vector<std::string> MenuTree::titleKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_titles.size());
    std::transform(m_titles.begin(), m_titles.end(), std::back_inserter(keys),
                   [](const MenuNode &title) { return title.key; });
    return keys;
}

const MenuNode &MenuTree::node(const NodePath &path) const
{
    return walk(m_titles, path);
}

MenuNode &MenuTree::nodeAt(const NodePath &path)
{
    return walk(m_titles, path);
}

std::vector<MenuNode> &MenuTree::siblingsOf(const NodePath &path)
{
    // Called only to check the path; the parent is then found from the path without its last
    // index.
    nodeAt(path);
    if (path.size() == 1)
        return m_titles;
    return nodeAt(NodePath(path.begin(), path.end() - 1)).children;
}

std::string MenuTree::fullPath(const NodePath &path) const
{
    // node() checks the whole path first, so the unchecked indexing below stays within the lists:
    // {0, 1} under title "File" with item "Open" joins to "File\Open".
    node(path);
    const MenuNode *level = &m_titles[path.front()];
    std::string joined = level->text;
    for (auto index = path.begin() + 1; index != path.end(); ++index) {
        level = &level->children[*index];
        joined += kPathSeparator + level->text;
    }
    return joined;
}

bool MenuTree::holdsKey(std::string_view key) const
{
    return std::any_of(m_titles.begin(), m_titles.end(), [key](const MenuNode &title) { return title.key == key; });
}

std::optional<NodePath> MenuTree::addTitle(std::string_view answer)
{
    if (answer.empty())
        return std::nullopt;
    std::string key = std::string(answer) + kKeySuffix;
    // Keys are compared, not current texts: after "File" is renamed, adding "File" again still
    // throws.
    if (holdsKey(key))
        throw Failure("The title \"" + std::string(answer) + "\" was already added to this menu.");
    // The duplicate is checked before the limit, so a full menu reports a duplicate first.
    if (m_titles.size() >= kTitleLimit)
        throw Failure("A menu holds at most " + std::to_string(kTitleLimit) + " titles.");
    m_titles.push_back({std::move(key), std::string(answer), {}});
    return NodePath{m_titles.size() - 1};
}

std::optional<BuilderWarning> MenuTree::startAddItem(const std::optional<NodePath> &selected) const
{
    const std::string path = fullPath(selection(selected));
    // A title's path has no separator and an item's has one; deeper nodes have more and pass
    // without a warning.
    if (std::count(path.begin(), path.end(), kPathSeparator) == 1)
        return kCannotAddSubtitle;
    return std::nullopt;
}

std::optional<NodePath> MenuTree::addItem(const std::optional<NodePath> &selectedNow, std::string_view answer)
{
    if (answer.empty())
        return std::nullopt;
    const NodePath &parentPath = selection(selectedNow);
    MenuNode &parent = nodeAt(parentPath);
    parent.children.push_back({{}, std::string(answer), {}});
    NodePath added = parentPath;
    added.push_back(parent.children.size() - 1);
    return added;
}

void MenuTree::deleteNode(const std::optional<NodePath> &selected)
{
    const NodePath &path = selection(selected);
    std::vector<MenuNode> &siblings = siblingsOf(path);
    // siblingsOf has already checked the path, so its last index names a node in this list.
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(path.back()));
}

void MenuTree::rename(const NodePath &path, std::string_view text)
{
    if (text.empty())
        throw Failure("A title or an item needs a text.");
    nodeAt(path).text = text;
}

NodePath MenuTree::moveTitle(std::size_t from, std::size_t to)
{
    nodeAt({from});
    // After taking the title out one fewer remains, so valid places are 0 to size-1; with three
    // titles, moving 0 to 2 puts it at the end.
    if (to >= m_titles.size())
        throw Failure("A title can only move among the titles.");
    moveBetween(m_titles, from, m_titles, to);
    return {to};
}

NodePath MenuTree::moveItem(const NodePath &item, std::size_t toTitle, std::size_t toIndex)
{
    if (item.size() != 2)
        throw Failure("Only an item can move under a title.");
    nodeAt(item);
    std::vector<MenuNode> &source = m_titles[item[0]].children;
    std::vector<MenuNode> &target = nodeAt({toTitle}).children;
    // Within one title the item is taken out first, so one place fewer counts: among three items
    // toIndex may be 0 to 2, under another title with three items 0 to 3.
    const std::size_t room = target.size() - (&source == &target ? 1 : 0);
    if (toIndex > room)
        throw Failure("An item can only move among the items of a title.");
    // Moving changes only children vectors, not m_titles, so the source and target references stay
    // valid through the move.
    moveBetween(source, item[1], target, toIndex);
    return {toTitle, toIndex};
}

} // namespace qarmel
