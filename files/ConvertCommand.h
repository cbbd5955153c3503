#pragma once

#include <QStringList>

#include <cstdio>

// `qarmel convert IN OUT [--name NAME] [--folder FOLDER]`, without a window, and
// `qarmel convert GROUP OUTDIR/ [--var FOLDER\NAME]`, which writes each program and function of a
// group as OUTDIR/folder.name.txt. Returns the exit code: 0 on success; otherwise a line naming
// the file (and the group's variable) at fault on `errors`, and OUT is left as it was; a group's
// other programs are still written.
int runConvert(const QStringList &arguments, std::FILE *errors = stderr);
