#pragma once

#include "text/Insertion.h"

#include <optional>
#include <string_view>

// The pattern every pad click follows: remember the caret in SavedSelStart, insert through
// TxtEditor there, then put the caret at SavedSelStart plus the command's offset, if it has one.
namespace qarmel {

InsertionResult insertAndPlaceCaret(std::string_view program, int savedSelStart, std::string_view text,
                                    std::optional<int> caretOffset);

} // namespace qarmel
