#include "OpenWebLink.h"

#include "LinkOpener.h"
#include "common/Failure.h"

#include <QUrl>

void OpenWebLink(LinkOpener &opener, const QString &address)
{
    // A path becomes a file address, a web address stays as it is.
    if (!opener.open(QUrl::fromUserInput(address)))
        throw qarmel::Failure(QStringLiteral("No program could be started to open %1").arg(address).toStdString());
}
