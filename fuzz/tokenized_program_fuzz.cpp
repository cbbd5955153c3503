// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/Detokenizer.h"
#include "fuzz/FuzzChecks.h"

#include <cstdlib>

// A tokenized body, read from its end: either text fit for the editor, bounded by the input
// (an indent or comment byte gives at most 255 spaces), or a Failure naming the offset.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    qarmel::fuzz::readOrRefuse(data, size, [size](std::string_view bytes) {
        qarmel::OpenedProgram opened;
        opened.program.text = qarmel::detokenize(bytes);
        if (opened.program.text.size() > 300 * size + 64)
            std::abort();
        return opened;
    });
    return 0;
}
