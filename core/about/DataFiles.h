// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string_view>

// Files delivered with the program: looked for beside the executable first (a build tree, or a
// copy unpacked in one folder), then in the installed data folder, ../share/qarmel.
namespace qarmel {

inline constexpr std::string_view kMusicFileName = "qarmel-splash-tune.mid";
inline constexpr std::string_view kGuideFileName = "help/index.html";

// The places where `name` may be, in the order they are tried.
std::array<std::filesystem::path, 2> dataFilePlaces(const std::filesystem::path &programFolder, std::string_view name);

// The first place that holds the file.
std::optional<std::filesystem::path> findDataFile(const std::filesystem::path &programFolder, std::string_view name);

// The user guide to open. When it is nowhere, the place beside the executable: the browser
// then says that the page is missing.
std::filesystem::path documentationPage(const std::filesystem::path &programFolder);

} // namespace qarmel
