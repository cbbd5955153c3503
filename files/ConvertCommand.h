#pragma once

#include <QStringList>

#include <cstdio>

// The command's usage line, as the error for wrong arguments and --help show it.
inline constexpr char kConvertUsage[] = "qarmel convert IN OUT [--name NAME] [--folder FOLDER]";

// Runs `qarmel convert` (kConvertUsage above) without a window. Returns the exit
// code: 0 on success; otherwise one line on `errors`, and OUT is left as it was.
int runConvert(const QStringList &arguments, std::FILE *errors = stderr);
