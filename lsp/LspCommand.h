// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

// `qarmel lsp`: the language server on standard input and output, until the client's exit
// notification or the end of its input. Returns the protocol's exit code.
int runLsp(const QStringList &arguments);
