// SPDX-License-Identifier: GPL-3.0-or-later
#include "about/OpenWebLink.h"

#include "about/LinkOpener.h"
#include "core/common/Failure.h"

#include <QUrl>

void OpenWebLink(LinkOpener &opener, const QString &address)
{
    // A path becomes a file address, a web address stays as it is.
    if (!opener.open(QUrl::fromUserInput(address)))
        throw qarmel::Failure(QStringLiteral("No program could be started to open %1").arg(address).toStdString());
}
