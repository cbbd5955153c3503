// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

// The calculator's built-in names with what the editor needs to know of each. The words that shape
// blocks are BlockWords.h's.
namespace qarmel {

enum class CommandKind { Instruction, Function, SystemVariable, OperatorWord, Constant, BlockWord };

inline constexpr int kAnyArgumentCount = -1;

struct Command {
    std::string_view name; // as the calculator spells it, in calculator codes
    CommandKind kind = CommandKind::Instruction;
    int minArguments = kAnyArgumentCount; // kAnyArgumentCount when the table does not know
    int maxArguments = kAnyArgumentCount; // kAnyArgumentCount when there is no upper limit
};

std::span<const Command> commands();

// The command of that name in any case of its Latin letters.
const Command *findCommand(std::string_view name);

// Its index in commands(), or -1.
int commandIndexOf(std::string_view name);

} // namespace qarmel
