// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/FrmVersion.h"

#include "about/AboutPages.h"

// The version page and its caption go to the shared about window, which builds and shows it.
FrmVersion::FrmVersion(LinkOpener &links, MessageBoxes &messages, QWidget *parent)
    : AboutToolWindow(qarmel::AboutPage::Version, versionCaption(), links, messages, parent)
{
    setObjectName(QStringLiteral("FrmVersion"));
}
