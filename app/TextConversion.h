// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/DisplayText.h"

#include <QString>

#include <string_view>

// Between the core's texts and the Qt strings on screen. The core keeps programs and captions as
// calculator codes, and its messages as UTF-8.
QString fromUtf8(std::string_view text);

// Calculator codes as the screen shows them, each line break as '\n'.
QString shownText(std::string_view codes);

// What the screen shows, back to calculator codes, with the characters that have none.
qarmel::EncodedText codesOf(const QString &shown);
