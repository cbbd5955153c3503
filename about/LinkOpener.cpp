#include "about/LinkOpener.h"

#include <QDesktopServices>

bool DesktopLinkOpener::open(const QUrl &address)
{
    return QDesktopServices::openUrl(address);
}
