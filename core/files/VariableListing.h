// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/VariableTable.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// What a variable file holds, one row per variable: what Open's chooser and `qarmel list` show.
namespace qarmel {

enum class ProgramForm { None, Text, Tokenized };

struct VariableListing {
    VariableEntry entry;
    std::string_view kind; // "program", "list", "assembly program (ASM)"
    std::size_t size = 0; // the variable's bytes after its size word
    ProgramForm form = ProgramForm::None; // of a program or function
    bool damaged = false; // its data does not fit in the file

    // A program or function whose data is whole: it opens in the editor.
    bool openable() const { return form != ProgramForm::None && !damaged; }
};

// Every variable of the file in the file's order. Throws Failure as readVariableTable does.
// Linear in the number of entries: each variable's bytes are only measured, not read.
std::vector<VariableListing> listVariables(std::string_view bytes);

// "text", "tokenized" or "" for the form.
std::string_view formName(ProgramForm form);

// The entry named `folder\name` (calculator codes); an empty folder matches the first variable
// of that name in any folder. Null when there is none.
const VariableListing *findVariable(const std::vector<VariableListing> &listing, std::string_view qualifiedName);

} // namespace qarmel
