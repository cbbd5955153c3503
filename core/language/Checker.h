// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

// The mistakes a program shows before it reaches the calculator.
namespace qarmel {

// An error is what the calculator refuses to parse or fails on every run; a warning is a likely
// mistake that the calculator accepts (Local of a parameter, a label defined twice, an argument
// count out of range).
enum class Severity { Error, Warning };

struct Diagnostic {
    int position = 0;
    int length = 0;
    Severity severity = Severity::Error;
    std::string message;
    friend bool operator==(const Diagnostic &, const Diagnostic &) = default;
};

// Sorted by position; a valid program gets none.
std::vector<Diagnostic> check(std::string_view program);

} // namespace qarmel
