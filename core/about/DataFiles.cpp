// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/about/DataFiles.h"

#include <system_error>

namespace qarmel {

std::array<std::filesystem::path, 2> dataFilePlaces(const std::filesystem::path &programFolder, std::string_view name)
{
    const std::filesystem::path relative(name);
    // For a folder /opt/q/bin and "help/index.html" this gives /opt/q/bin/help/index.html, then
    // /opt/q/share/qarmel/help/index.html once lexically_normal has folded the "..".
    return {programFolder / relative, (programFolder / ".." / "share" / "qarmel" / relative).lexically_normal()};
}

std::optional<std::filesystem::path> findDataFile(const std::filesystem::path &programFolder, std::string_view name)
{
    for (const std::filesystem::path &place : dataFilePlaces(programFolder, name)) {
        // The error code keeps a missing or unreadable place from throwing; such a place just
        // counts as absent and the next one is tried.
        std::error_code ignored;
        if (std::filesystem::is_regular_file(place, ignored))
            return place;
    }
    return std::nullopt;
}

std::filesystem::path documentationPage(const std::filesystem::path &programFolder)
{
    return findDataFile(programFolder, kGuideFileName).value_or(dataFilePlaces(programFolder, kGuideFileName)[0]);
}

} // namespace qarmel
