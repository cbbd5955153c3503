#pragma once

#include "core/pads/PadCommand.h"

#include <span>
#include <string_view>
#include <vector>

// Every command of the catalog panels and the Programming, Mode and Misc pads in one list, so
// that a command can be found by typing part of its name and run as its click would run it.
namespace qarmel {

struct IndexedCommand {
    std::string_view pad; // the title of the pad or panel that holds it
    PadCommand command;
};

// Panels in menu order, then the Programming pad with its two buttons, the Mode and Misc pads.
std::span<const IndexedCommand> allCommands();

// Commands whose caption or tooltip holds the query, ignoring case: captions that start with it
// first, then captions that hold it elsewhere, then tooltips; table order within each. An empty
// query finds nothing.
std::vector<IndexedCommand> searchCommands(std::string_view query);

} // namespace qarmel
