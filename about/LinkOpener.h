// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

// Hands an address to whatever shows it: the system's browser for the program, a recorder for
// tests. Returns false when nothing could be started to show it.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual bool open(const QUrl &address) = 0;
};

// The desktop's default opener for the address's kind (xdg-open on Linux). Nothing is written
// to disk: the address goes to the opener as it is.
class DesktopLinkOpener : public LinkOpener {
public:
    bool open(const QUrl &address) override;
};
