// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>

// The folder that holds the running program's executable, where the files delivered with it are
// looked for first.
std::filesystem::path programFolder();
