#pragma once

#include <stdexcept>

namespace qarmel {

// A failed step of a command. The text is the description the user sees in the error box,
// so it is written for the user.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace qarmel
