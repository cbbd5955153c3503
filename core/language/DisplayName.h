// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace qarmel {

// Calculator codes as UTF-8 text, for messages that quote a program's words.
std::string utf8Of(std::string_view codes);

// The same, appended to `text`, so that a message is built in one string.
void appendUtf8Of(std::string &text, std::string_view codes);

} // namespace qarmel
