// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>

#include <memory>

// The user's settings (recent files, the window's size and place) in the platform's usual
// place: ~/.config/qarmel/qarmel.conf on Linux.
std::unique_ptr<QSettings> userSettings();
