#pragma once

#include <QStringList>

#include <cstdio>

// `qarmel convert IN OUT [--name NAME] [--folder FOLDER]`, without a window. Returns the exit
// code: 0 on success; otherwise one line on `errors`, and OUT is left as it was.
int runConvert(const QStringList &arguments, std::FILE *errors = stderr);
