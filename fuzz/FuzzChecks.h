// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/common/Failure.h"
#include "core/files/CalculatorProgram.h"

#include <cstdlib>
#include <string_view>

namespace qarmel::fuzz {

// Whatever a reader opens must be fit for the editor: no code 0 and fields of at most 8 codes.
inline void checkFitForTheEditor(const CalculatorProgram &program)
{
    if (program.text.find('\0') != std::string::npos || program.name.size() > 8 || program.folder.size() > 8)
        std::abort();
}

// Runs a reader over the input; a Failure is a proper refusal, anything else escapes and crashes.
template <typename Read>
void readOrRefuse(const std::uint8_t *data, std::size_t size, Read read)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        checkFitForTheEditor(read(bytes).program);
    } catch (const Failure &) {
    }
}

} // namespace qarmel::fuzz
