// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Settings.h"

std::unique_ptr<QSettings> userSettings()
{
    // Organization and application are both named qarmel, stored in the native format for the
    // current user only.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("qarmel"),
                                       QStringLiteral("qarmel"));
}
