#pragma once

#include <string>
#include <string_view>

namespace qarmel {

// Calculator codes as UTF-8 text, for messages that quote a program's words.
std::string utf8Of(std::string_view codes);

} // namespace qarmel
