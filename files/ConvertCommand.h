// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdio>

// The command's usage lines, as the error for wrong arguments and --help show them.
inline constexpr char kConvertUsage[] = "qarmel convert IN OUT [--name NAME] [--folder FOLDER]";
inline constexpr char kConvertGroupUsage[] = "qarmel convert GROUP OUTDIR/ [--var FOLDER\\NAME]";

// Runs `qarmel convert` (the usage lines above) without a window: a program from IN to OUT, or each
// program and function of a group as OUTDIR/folder.name.txt. Returns the exit code: 0 on success;
// otherwise a line naming the file (and the group's variable) at fault on `errors`, and OUT is left
// as it was; a group's other programs are still written.
int runConvert(const QStringList &arguments, std::FILE *errors = stderr);
