// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "lsp/TextDocument.h"

#include <QJsonValue>
#include <QString>

// The answers to the protocol's requests about one document, as the result JSON. Each reads the
// program's codes with the core's lexer, outline, blocks and formatter.
namespace qarmel::lsp {

// A built-in's kind and argument count; for a label, local, parameter or Define'd name, where
// it is defined. Null elsewhere.
QJsonValue hoverAt(const TextDocument &document, Position position);

// The program's labels after Goto or an Item's or Title's comma; elsewhere the built-ins, the
// labels, locals, parameters and Define'd names.
QJsonValue completionAt(const TextDocument &document, Position position);

// The program or function (named `name`) holding its labels, Define'd names, Local names and
// parameters.
QJsonValue documentSymbols(const TextDocument &document, const QString &name);

// The Lbl of the label at the position (a Goto's, a menu item's, or the Lbl's own name).
QJsonValue labelDefinition(const TextDocument &document, Position position, const QString &uri);

// Every use of the label at the position, and its Lbl when `withDeclaration`.
QJsonValue labelReferences(const TextDocument &document, Position position, const QString &uri, bool withDeclaration);

// Format Program's change as edits of the lines whose indentation changes.
QJsonValue formattingEdits(const TextDocument &document);

// One range per block that spans lines, from its opening line to its closing one.
QJsonValue foldingRanges(const TextDocument &document);

} // namespace qarmel::lsp
