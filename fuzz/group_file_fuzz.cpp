// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/Conversion.h"
#include "core/files/VariableFile.h"
#include "core/files/VariableListing.h"
#include "fuzz/FuzzChecks.h"

#include <cstdlib>

// A variable file of any layout, single or group: listing it, opening each program it lists and
// converting them all either works or ends in a Failure; a listed program that opens converts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    try {
        const std::vector<qarmel::VariableListing> listing = qarmel::listVariables(bytes);
        std::size_t opened = 0;
        for (const qarmel::VariableListing &row : listing) {
            if (!row.openable())
                continue;
            try {
                qarmel::fuzz::checkFitForTheEditor(qarmel::readVariable(bytes, row.entry).program);
                ++opened;
            } catch (const qarmel::Failure &) {
            }
        }
        std::size_t converted = 0;
        for (const qarmel::GroupMemberConversion &member : qarmel::convertGroup(bytes, std::nullopt))
            converted += member.problem.empty() ? 1 : 0;
        if (converted != opened)
            std::abort();
    } catch (const qarmel::Failure &) {
    }
    return 0;
}
