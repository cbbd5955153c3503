// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/ByteOutput.h"

#include "core/common/Failure.h"

namespace qarmel {

// codeOf gives nothing for a character without a calculator code, and the caller then gets
// Failure.
Code stb(char16_t character)
{
    const auto code = codeOf(character);
    if (!code)
        throw Failure("Overflow");
    return *code;
}

} // namespace qarmel
