// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <cstdio>

// `qarmel check [--werror] FILE...`, without a window: prints each program's diagnostics as
// "FILE:LINE:COLUMN: error: message" (or "warning:"), lines and columns from 1. Returns 2 when a
// file cannot be read, otherwise 1 when any file has an error (or, with --werror, a warning),
// otherwise 0. A warning is what the calculator accepts but is likely a slip.
int runCheck(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);
