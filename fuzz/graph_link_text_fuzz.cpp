// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/GraphLinkText.h"
#include "fuzz/FuzzChecks.h"

#include <cstdlib>

// Beyond not crashing: a program that opens is saved and opens again as the same program.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qarmel::fuzz::readOrRefuse(data, size, [](std::string_view bytes) {
        qarmel::OpenedProgram opened = qarmel::readGraphLinkText(bytes);
        const std::string saved = qarmel::graphLinkText(opened.program, u"/fuzz.txt");
        if (qarmel::readGraphLinkText(saved).program != opened.program)
            std::abort();
        return opened;
    });
    return 0;
}
