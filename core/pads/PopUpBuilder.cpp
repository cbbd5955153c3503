// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pads/PopUpBuilder.h"

#include "core/common/ChoiceList.h"

namespace qarmel {

// Either field empty gives no text. The PopUp line ends with the variable, and a blank line
// separates it from the branch chain built for that variable and the choice count.
std::optional<std::string> popUpText(std::string_view variable, std::string_view choices)
{
    if (variable.empty() || choices.empty())
        return std::nullopt;
    const std::string v(variable);
    return "PopUp \"\",{" + choiceList(choices) + "}," + v + "\r\n\r\n" + branchChain(v, choiceCount(choices));
}

} // namespace qarmel
