// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/MenuTree.h"

#include <string>
#include <vector>

namespace qarmel {

// A tree as one line of text, for comparing shapes: Title(Item(Below),Item),Title
inline std::string outline(const std::vector<MenuNode> &nodes)
{
    std::string text;
    for (const auto &node : nodes) {
        text += (text.empty() ? "" : ",") + node.text;
        if (!node.children.empty())
            text += "(" + outline(node.children) + ")";
    }
    return text;
}

} // namespace qarmel
