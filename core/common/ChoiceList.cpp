// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/common/ChoiceList.h"

#include <algorithm>

namespace qarmel {

int choiceCount(std::string_view choices)
{
    // One more than the commas: "a,b,c" gives 3, and an empty string gives 1.
    return static_cast<int>(std::count(choices.begin(), choices.end(), ',')) + 1;
}

std::string choiceList(std::string_view choices)
{
    std::string list = "\"";
    for (const char c : choices)
        list += c == ',' ? std::string_view("\",\"") : std::string_view(&c, 1);
    return list + "\"";
}

std::string branchChain(std::string_view variable, int choiceCount)
{
    const std::string v(variable);
    // Example for x and 3: "if x=1 then", "elseif x=2 then", "elseif x=3 then", "endif", each
    // followed by a blank line; a count of 1 or less gives only the if and the endif.
    std::string chain = "if " + v + "=1 then\r\n\r\n";
    for (int k = 2; k <= choiceCount; ++k)
        chain += "elseif " + v + "=" + std::to_string(k) + " then\r\n\r\n";
    return chain + "endif\r\n\r\n";
}

} // namespace qarmel
