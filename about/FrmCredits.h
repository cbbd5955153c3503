// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/AboutToolWindow.h"

// The credits window. Its link regions show where the links are but open nothing.
class FrmCredits : public AboutToolWindow {
    Q_OBJECT

public:
    FrmCredits(LinkOpener &links, MessageBoxes &messages, QWidget *parent);
};
