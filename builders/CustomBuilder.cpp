// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/CustomBuilder.h"

#include "core/builders/CustomBlock.h"

namespace {

// The fields follow MenuTreeBuilderNames: tree, tree tooltip (empty here), Add Title, Add Item,
// Delete, create button and the block name used in tooltips.
const MenuTreeBuilderNames kCustomNames{"CustomTree",      "",      "CustomTitle", "CustomItem", "CustomDelete",
                                        "cmdCustomCreate", "Custom"};

} // namespace

CustomBuilder::CustomBuilder(FrmMain &window, Dialog &prompt, QMenu &treeMenu, QWidget &padBody)
    : MenuTreeBuilder(kCustomNames, window, prompt, treeMenu, padBody)
{
    setObjectName(QStringLiteral("CustomBuilder"));
    // Called here rather than in the base constructor because nextBlock is virtual. During base
    // construction it would not yet reach this override.
    refreshPreview();
}

std::vector<std::string> CustomBuilder::nextBlock() const
{
    // The Custom block goes in as a single piece.
    return {qarmel::customBlock(menuTree())};
}
