// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/AboutToolWindow.h"

// The version window: this build's version and what the editor can and cannot read and write.
class FrmVersion : public AboutToolWindow {
    Q_OBJECT

public:
    FrmVersion(LinkOpener &links, MessageBoxes &messages, QWidget *parent);
};
