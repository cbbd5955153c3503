// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/CalculatorProgram.h"
#include "core/files/Progress.h"

#include <optional>
#include <string>
#include <string_view>

// A program kept as ordinary text, as people type it or share it: UTF-8, any line ends.
namespace qarmel {

// Each character becomes the code of its calculator look-alike; a line break of any spelling
// becomes "\r\n", except one at the very end, which only ends the last line; a tab becomes a
// space. The usual ASCII spellings become calculator characters: -> the store arrow, <= >= !=
// the comparison signs, and (C) at the start of a line (after spaces and colons) the comment
// mark. (C) elsewhere is left as it is, for f(C) is a call, and so is ^T, for x^T is also x to
// the power t. Characters without a code and zero bytes are left out, with a warning. The name
// and folder are empty: plain text has none. Throws Failure naming the offset of the first byte
// that is not UTF-8, for such a file is no text (an executable, a picture).
OpenedProgram readPlainText(std::string_view bytes, const Progress &progress = {});

// The codes of a UTF-8 text, one per character; nothing when a character has no code.
std::optional<std::string> codesOfUtf8(std::string_view text);

} // namespace qarmel
