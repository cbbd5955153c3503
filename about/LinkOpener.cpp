// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/LinkOpener.h"

#include <QDesktopServices>

bool DesktopLinkOpener::open(const QUrl &address)
{
    // Passes on Qt's own answer, false when no handler could be started.
    return QDesktopServices::openUrl(address);
}
