// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/VariableFile.h"
#include "fuzz/FuzzChecks.h"

#include <cstdlib>

// Beyond not crashing: a program that opens is written back and opens again as the same text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qarmel::fuzz::readOrRefuse(data, size, [](std::string_view bytes) {
        qarmel::OpenedProgram opened = qarmel::readVariableFile(bytes);
        const qarmel::CalculatorProgram renamed{opened.program.text, "p", ""};
        const std::string written = qarmel::variableFile(qarmel::Calculator::Ti92Plus, renamed);
        if (qarmel::readVariableFile(written).program.text != opened.program.text)
            std::abort();
        return opened;
    });
    return 0;
}
