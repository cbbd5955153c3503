// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/CommandTable.h"

#include "core/language/CommandIndex.h"
#include "core/language/WordKey.h"

namespace qarmel {

std::span<const Command> commands()
{
    return detail::kCommands;
}

int commandIndexOf(std::string_view name)
{
    const std::optional<std::uint64_t> key = wordKey(name);
    // A name wordKey cannot pack is no built-in, so it gets -1 without a probe into the index.
    return key ? detail::kCommandIndex.find(*key) : -1;
}

const Command *findCommand(std::string_view name)
{
    const int index = commandIndexOf(name);
    // The index points into kCommands, the array commands() also returns, so the pointer stays
    // valid for the program's run.
    return index < 0 ? nullptr : &detail::kCommands[index];
}

} // namespace qarmel
