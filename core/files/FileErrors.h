// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Why a file could not be read or written, in the user's words rather than the system's.
namespace qarmel {

// Reading stops here: far above any program (a calculator variable holds at most 65,535 bytes),
// yet small enough that an endless device or a huge file cannot exhaust memory.
inline constexpr std::size_t kReadLimit = std::size_t{64} << 20;
inline constexpr std::string_view kTooLargeReason =
    "it is larger than 64 MB, far more than any calculator program holds";

inline constexpr std::string_view kWriteProtectedReason = "it is write-protected";

enum class FileAction { Read, Write };

// The reason for the system error number `error` (an errno value) met while reading or writing
// a file, as a phrase to follow "could not be saved as FILE: ".
std::string fileFailureReason(FileAction action, int error);

} // namespace qarmel
