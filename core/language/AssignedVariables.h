// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The variables a program assigns, read straight from its codes: the name after a store arrow
// (a matrix element m[2,3] gives m), the counter of For, every name Prompt asks for, the variable
// Input, InputStr, Request, PopUp and DropDown fill in, and the name Define gives. Strings and
// comments assign nothing. The program's parameters (the names in its first line's brackets),
// folder-qualified names (main\x) and built-in names are left out: the calculator declares none
// of them in Local. Only the first line's parameters and a name joined to a sign or a folder mark
// are lexed; strings and comments end by the lexer's rule (StringsAndComments.h).
namespace qarmel {

// Each name once, spelled as at its first assignment; calculator names ignore case.
std::vector<std::string> assignedVariables(std::string_view program);

} // namespace qarmel
