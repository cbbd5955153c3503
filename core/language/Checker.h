#pragma once

#include <string>
#include <string_view>
#include <vector>

// The mistakes a program shows before it reaches the calculator.
namespace qarmel {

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
