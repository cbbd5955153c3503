// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Shared by the PopUp builder and the DropDown rows of the Dialog builder.
namespace qarmel {

// Number of choices in a comma-separated text: the commas plus one (an empty text is one choice).
int choiceCount(std::string_view choices);

// Each choice, spaces kept, in double quotes, joined by "," without spaces: a,b -> "a","b".
std::string choiceList(std::string_view choices);

// "if V=1 then", "elseif V=k then" for k = 2..n, "endif", each followed by an empty line.
std::string branchChain(std::string_view variable, int choiceCount);

} // namespace qarmel
