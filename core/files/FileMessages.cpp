// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/FileMessages.h"

#include "core/files/VariableTable.h"

namespace qarmel {

namespace {
// Type byte of an assembly program, which gets its own wording because it has no text to edit at
// all.
constexpr Code kAssemblyProgramType = 0x21;
}

std::string notAProgramMessage(unsigned char type)
{
    // The kind comes from the variable table as words, such as "a list", and is placed after "This
    // file holds".
    const std::string kind(variableKindName(type));
    if (type == kAssemblyProgramType)
        return "This file holds " + kind + ", which has no text to edit, so it cannot be opened.";
    return "This file holds " + kind + ", not a program or a function, so it cannot be opened.";
}

std::string groupMessage(std::size_t variables)
{
    // A group with no variables holds only folder entries.
    if (variables == 0)
        return "This file holds only folder entries and no variable, so it cannot be opened.";
    // The count is written as digits, so 3 gives "a group of 3 variables".
    return "This file is a group of " + std::to_string(variables)
           + " variables: open it in the editor to choose one, or convert them into a folder with "
             "qarmel convert FILE FOLDER/.";
}

} // namespace qarmel
