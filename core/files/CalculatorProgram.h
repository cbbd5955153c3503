// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

namespace qarmel {

// A program as the editor holds it: text in calculator codes with "\r\n" line breaks and no
// code 0; name and folder as the editor's fields show them (at most 8 codes each).
struct CalculatorProgram {
    std::string text;
    std::string name;
    std::string folder;

    friend bool operator==(const CalculatorProgram &, const CalculatorProgram &) = default;
};

// What opening a file gives: the program, and the warnings to show once it is in the editor.
struct OpenedProgram {
    CalculatorProgram program;
    std::vector<std::string> warnings;
    // The file held the program tokenized and its text was rebuilt from the tokens.
    bool fromTokenizedForm = false;
};

} // namespace qarmel
