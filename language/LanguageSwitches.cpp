// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/LanguageSwitches.h"

#include <QSettings>

LanguageSwitches::LanguageSwitches(QSettings &settings, QObject *parent) : QObject(parent), m_settings(settings)
{
    // A switch with no stored value reads as on.
    for (const LanguageSwitchInfo &info : kLanguageSwitches)
        m_on[static_cast<std::size_t>(info.which)] = settings.value(QLatin1String(info.settingsKey), true).toBool();
}

void LanguageSwitches::set(LanguageSwitch which, bool on)
{
    const auto index = static_cast<std::size_t>(which);
    // An unchanged value is neither stored nor signalled, which stops menu entries and switches
    // from signalling each other in a loop.
    if (m_on[index] == on)
        return;
    m_on[index] = on;
    // Indexing the table by the enum needs its entries in the enum's order.
    m_settings.setValue(QLatin1String(kLanguageSwitches[index].settingsKey), on);
    emit changed(which, on);
}
