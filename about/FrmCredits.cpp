// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/FrmCredits.h"

// The credits page, captioned "Credits".
FrmCredits::FrmCredits(LinkOpener &links, MessageBoxes &messages, QWidget *parent)
    : AboutToolWindow(qarmel::AboutPage::Credits, QStringLiteral("Credits"), links, messages, parent)
{
    setObjectName(QStringLiteral("FrmCredits"));
}
