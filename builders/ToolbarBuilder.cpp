// SPDX-License-Identifier: GPL-3.0-or-later
#include "builders/ToolbarBuilder.h"

#include "core/builders/ToolbarBlock.h"

namespace {

// Passed as they are to MenuTreeBuilder, so the position of each string in this initializer
// decides which of the builder's fields it fills.
const MenuTreeBuilderNames kToolbarNames{"Tree",          "If you entered Sub item to a sub item it will be ignored",
                                         "CmdATitle",     "cmdAItem",
                                         "CmdDeleteItem", "cmdToolBar",
                                         "Toolbar"};

} // namespace

ToolbarBuilder::ToolbarBuilder(FrmMain &window, Dialog &prompt, QMenu &treeMenu, QWidget &padBody)
    : MenuTreeBuilder(kToolbarNames, window, prompt, treeMenu, padBody)
{
    setObjectName(QStringLiteral("ToolbarBuilder"));
    // Runs in the derived constructor body, so any virtual call it makes reaches this class's
    // nextBlock rather than the base's.
    refreshPreview();
}

std::vector<std::string> ToolbarBuilder::nextBlock() const
{
    // Only previews: m_toolbarNumber is left alone, so repeated previews keep showing the same end
    // label number until a block is taken.
    const qarmel::ToolbarBlock next = qarmel::toolbarBlock(menuTree(), m_toolbarNumber);
    return {next.block, next.labels};
}

std::vector<std::string> ToolbarBuilder::takeBlock()
{
    // Takes the block and stores the number it used, so the next preview and the next press are
    // numbered from there.
    const qarmel::ToolbarBlock next = qarmel::toolbarBlock(menuTree(), m_toolbarNumber);
    m_toolbarNumber = next.toolbarNumber;
    return {next.block, next.labels};
}
