// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string_view>

namespace qarmel {

// A failed step of a command. The text is the description the user sees in the error box,
// so it is written for the user.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user reads when a command fails for want of memory or for a reason nobody foresaw.
inline constexpr std::string_view kOutOfMemoryMessage = "There is not enough memory to finish this command.";
inline constexpr std::string_view kUnexpectedFailureMessage = "This command stopped on an unexpected failure";

} // namespace qarmel
