// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A two-level calculator menu as the user builds it: titles at the root, items under them.
// Texts are program bytes, kept exactly as typed. The Toolbar and the Custom builder each own one.
namespace qarmel {

struct MenuNode {
    // Titles only: the text the title had when added, followed by "s". Renaming keeps it.
    std::string key;
    std::string text;
    // Items of a title. Nodes below an item can arise but no generated block uses them.
    std::vector<MenuNode> children;
};

// Child indices from the root level down: {title} or {title, item} or deeper.
using NodePath = std::vector<std::size_t>;

// What the builder shows instead of asking for an item, with its own box title.
struct BuilderWarning {
    std::string_view title;
    std::string_view message;
};

inline constexpr BuilderWarning kCannotAddSubtitle{
    "Cannot Add Subtitle", "Cannot add subtitle under subtitle, you can only use single branch only."};

inline constexpr std::size_t kTitleLimit = 101;
inline constexpr char kPathSeparator = '\\';

class MenuTree {
public:
    const std::vector<MenuNode> &titles() const { return m_titles; }
    std::size_t titleCount() const { return m_titles.size(); }
    // The title list: the keys of the titles in menu order.
    std::vector<std::string> titleKeys() const;

    const MenuNode &node(const NodePath &path) const;
    // The texts from the title down to the node, joined by the path separator.
    std::string fullPath(const NodePath &path) const;

    // An empty answer adds nothing and gives no path. Throws Failure for a duplicate key or a full list.
    std::optional<NodePath> addTitle(std::string_view answer);

    // Run before asking for an item: throws Failure without a selection; gives the warning when the
    // selection counts as an item (exactly one separator in its full path), nothing when the prompt may open.
    std::optional<BuilderWarning> startAddItem(const std::optional<NodePath> &selected) const;
    // Adds the answer as the last child of the node selected when the answer comes, which may differ
    // from the one checked by startAddItem. An empty answer adds nothing; no selection throws Failure.
    std::optional<NodePath> addItem(const std::optional<NodePath> &selectedNow, std::string_view answer);

    // Removes the node with all below it; throws Failure without a selection.
    void deleteNode(const std::optional<NodePath> &selected);

    // The node keeps its key and children. Throws Failure for an empty text.
    void rename(const NodePath &path, std::string_view text);

    // Puts a title at index `to` of the titles as they stand after taking it out. Gives its new path.
    NodePath moveTitle(std::size_t from, std::size_t to);
    // Puts an item under the title `toTitle` at index `toIndex` of its items as they stand after
    // taking it out. Only items (second-level nodes) move this way. Gives its new path.
    NodePath moveItem(const NodePath &item, std::size_t toTitle, std::size_t toIndex);

private:
    MenuNode &nodeAt(const NodePath &path);
    std::vector<MenuNode> &siblingsOf(const NodePath &path);
    bool holdsKey(std::string_view key) const;

    std::vector<MenuNode> m_titles;
};

} // namespace qarmel
