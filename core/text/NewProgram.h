// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// What the editor shows before a program is started, and what New program starts with.
namespace qarmel {

inline constexpr std::string_view kProgramTemplate = "()\r\nprgm\r\n\r\nendprgm";
// The start of the empty third line, where the program body is typed.
inline constexpr int kProgramTemplateCaret = 10;
inline constexpr std::string_view kNewProgramName = "Prog1";
inline constexpr std::string_view kNewProgramFolder = "main";

// The program name and folder fields hold at most this many characters.
inline constexpr int kFieldLimit = 8;

std::string welcomeText();

// A value set into the name or folder field: cut at code 0 and at the field's limit.
std::string_view fieldValue(std::string_view text);

} // namespace qarmel
