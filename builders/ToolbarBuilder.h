// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "builders/MenuTreeBuilder.h"

// The ToolBar pad: builds a Toolbar block with a label for every entry and the skeleton of those
// labels, each item's label jumping to an end label numbered per press.
class ToolbarBuilder : public MenuTreeBuilder {
    Q_OBJECT

public:
    ToolbarBuilder(FrmMain &window, Dialog &prompt, QMenu &treeMenu, QWidget &padBody);

    // The number of the last Toolbar block's end label; 0 before the first.
    int ToolbarNumber() const { return m_toolbarNumber; }

protected:
    std::vector<std::string> nextBlock() const override;
    std::vector<std::string> takeBlock() override;

private:
    int m_toolbarNumber = 0;
};
