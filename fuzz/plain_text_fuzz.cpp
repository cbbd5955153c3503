// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PlainText.h"
#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // A plain text that opens must be fit for the editor; a Failure is a proper refusal.
    qarmel::fuzz::readOrRefuse(data, size, [](std::string_view bytes) { return qarmel::readPlainText(bytes); });
    return 0;
}
