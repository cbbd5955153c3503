// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/files/VariableListing.h"

#include <QString>
#include <QStringList>

#include <cstdio>
#include <vector>

// `qarmel list FILE`: the variables a calculator file holds, one line each (folder, name, type,
// size, text or tokenized form), without a window. Returns 0, or 2 with a message on `err` when
// the file cannot be read or holds no variable table.
int runList(const QStringList &arguments, std::FILE *out = stdout, std::FILE *err = stderr);

namespace qarmel {

// Calculator codes as the Unicode look-alikes the editor shows.
QString glyphText(std::string_view codes);

// The listing as `qarmel list` prints it: a heading, then a line per variable, columns aligned.
QString listingTable(const std::vector<VariableListing> &listing);

} // namespace qarmel
