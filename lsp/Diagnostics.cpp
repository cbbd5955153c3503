// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/Diagnostics.h"

#include "core/language/Checker.h"
#include "lsp/Json.h"

namespace qarmel::lsp {
namespace {

// The protocol's DiagnosticSeverity.
enum class LspSeverity { Error = 1, Warning = 2 };

// Any severity the switch does not name is reported as an Error.
LspSeverity lspSeverityOf(Severity severity)
{
    switch (severity) {
    case Severity::Error:
        return LspSeverity::Error;
    case Severity::Warning:
        return LspSeverity::Warning;
    }
    return LspSeverity::Error;
}

QJsonObject diagnosticJson(const QJsonObject &range, LspSeverity severity, const QString &message)
{
    return {{QStringLiteral("range"), range},
            {QStringLiteral("severity"), static_cast<int>(severity)},
            {QStringLiteral("source"), QStringLiteral("qarmel")},
            {QStringLiteral("message"), message}};
}

} // namespace

QJsonArray diagnosticsOf(const TextDocument &document)
{
    QJsonArray diagnostics;
    // Left-out characters come first and already carry client positions, so they need no
    // conversion.
    for (const LeftOutCharacter &character : document.leftOutCharacters()) {
        const QString message = QStringLiteral("The character %1 has no calculator code; the program leaves it out.")
                                    .arg(qString(character.character));
        diagnostics.append(diagnosticJson(rangeJson(character.start, character.end), LspSeverity::Error, message));
    }
    const std::vector<Diagnostic> found = check(document.program());
    // Each diagnostic adds two program offsets, its start and its end. A diagnostic at 10 with
    // length 3 adds 10 and 13. One positionsOf call then converts them all.
    std::vector<int> ends;
    for (const Diagnostic &diagnostic : found)
        ends.insert(ends.end(), {diagnostic.position, diagnostic.position + diagnostic.length});
    const std::vector<Position> places = document.positionsOf(ends);
    // Diagnostic i reads its start from places[2*i] and its end from places[2*i+1]. This takes
    // positionsOf's results in the order the offsets were added to ends.
    for (std::size_t i = 0; i < found.size(); ++i) {
        const QJsonObject range = rangeJson(places[2 * i], places[2 * i + 1]);
        diagnostics.append(diagnosticJson(range, lspSeverityOf(found[i].severity), qString(found[i].message)));
    }
    return diagnostics;
}

} // namespace qarmel::lsp
