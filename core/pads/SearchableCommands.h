// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CommandTable.h"
#include "core/pads/PadCommand.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// What the command search looks through: every command of the catalog panels and the Programming,
// Mode and Misc pads, then every other built-in of the command table, so that any command can be
// found by typing part of its name and inserted as a click would insert it.
namespace qarmel {

struct SearchableCommand {
    std::string_view pad; // the title of the pad or panel that holds it; empty for a built-in no pad shows
    PadCommand command; // what choosing it runs: a pad entry's own, or the built-in's name
    const Command *builtIn; // the built-in it is or its caption names first, if any
};

// Panels in menu order, the Programming pad with its two buttons, the Mode and Misc pads, then
// the built-ins no pad entry names, in the command table's order.
std::span<const SearchableCommand> searchableCommands();

// Commands whose caption or tooltip holds the query, ignoring case: captions equal to it first,
// then captions that start with it, captions that hold it elsewhere, then tooltips; table order
// within each. An empty query finds nothing.
std::vector<SearchableCommand> searchCommands(std::string_view query);

// What choosing a built-in inserts: a function with its parentheses and the caret between them,
// an instruction that takes arguments with a space after it, anything else its name alone.
PadCommand builtInInsertion(const Command &command, std::string &text);

// The kind of a built-in in words: "function", "instruction", "block word" and so on.
std::string_view kindName(CommandKind kind);

// How many arguments a built-in takes, in words ("1", "1 to 3", "2 or more"); empty when the
// table does not know.
std::string argumentCount(const Command &command);

} // namespace qarmel
