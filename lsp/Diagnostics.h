// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lsp/TextDocument.h"

#include <QJsonArray>

// The checker's diagnostics, and the characters the program had to leave out, as the protocol's
// Diagnostic objects.
namespace qarmel::lsp {

QJsonArray diagnosticsOf(const TextDocument &document);

} // namespace qarmel::lsp
