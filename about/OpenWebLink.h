// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class LinkOpener;

// Opens a web address or the path of a local file. The address is not checked: a missing page
// or an unreachable site is for the browser to report. Throws qarmel::Failure when no program
// could be started to open it.
void OpenWebLink(LinkOpener &opener, const QString &address);
