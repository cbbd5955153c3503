// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/pads/PadCommand.h"

#include <string>

// What a caption's tooltip and the command search tell about a command: its own tooltip, what a
// builder command makes, or else the text its click inserts.
namespace qarmel {

struct CommandHint {
    std::string text; // calculator codes; line breaks "\r\n" where an inserted block has them
    bool showsInsertedText = false;
};

CommandHint commandHint(const PadCommand &command);

} // namespace qarmel
