// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Program and folder names as the calculator takes them: 1 to 8 characters, letters, digits and
// _, starting with a letter. Letters are the Latin ones, the accented ones (codes 192..255 but
// for the multiplication and division signs) and the Greek ones but for the capital pi, small pi
// and capital sigma, which the calculator reserves for its functions and constant. The calculator
// keeps names in lower case; only A..Z are folded.
namespace qarmel {

bool isCalculatorName(std::string_view name);

// The name in the calculator's case; throws Failure with the program-name message when invalid.
std::string calculatorProgramName(std::string_view name);

// As above for a folder, which may also be empty (the calculator's current folder).
std::string calculatorFolderName(std::string_view folder);

} // namespace qarmel
