#pragma once

#include <string>
#include <string_view>
#include <vector>

// The variables a program assigns, found textually: the name after a store arrow, and the name
// after a comma that follows a quoted prompt or a braced list (Input "x",v  PopUp "",{...},v).
// A name runs to the next "[", ":", ",", double quote, store arrow, comment mark or line break, or
// to the end of the text, without the spaces around it. Store arrows and commas inside quoted
// strings or after a comment mark are not assignments.
namespace qarmel {

// Each name once, spelled as at its first assignment; calculator names ignore case.
std::vector<std::string> assignedVariables(std::string_view program);

} // namespace qarmel
