// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "builders/MenuTreeBuilder.h"

// The Custom ToolBar pad: builds a Custom block followed by the command that switches it on.
class CustomBuilder : public MenuTreeBuilder {
    Q_OBJECT

public:
    CustomBuilder(FrmMain &window, Dialog &prompt, QMenu &treeMenu, QWidget &padBody);

protected:
    std::vector<std::string> nextBlock() const override;
};
