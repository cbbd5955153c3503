// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/builders/DialogForm.h"

#include <string>

// A calculator dialog...EndDlog block from the Dialog pad, followed by a conversion line for every
// ticked row and an if/elseif chain for every DropDown row, for the user to fill in.
namespace qarmel {

// Every text is used as typed: nothing is trimmed, escaped or checked.
std::string dialogBlock(const DialogForm &form);

} // namespace qarmel
