#include "lsp/Diagnostics.h"

#include "core/language/Checker.h"
#include "lsp/Json.h"

namespace qarmel::lsp {
namespace {

// The protocol's DiagnosticSeverity.
enum class LspSeverity { Error = 1, Warning = 2 };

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
    for (const LeftOutCharacter &character : document.leftOutCharacters()) {
        const QString message = QStringLiteral("The character %1 has no calculator code; the program leaves it out.")
                                    .arg(qString(character.character));
        diagnostics.append(diagnosticJson(rangeJson(character.start, character.end), LspSeverity::Error, message));
    }
    for (const Diagnostic &diagnostic : check(document.program())) {
        const QJsonObject range = rangeJson(document, diagnostic.position, diagnostic.position + diagnostic.length);
        diagnostics.append(diagnosticJson(range, lspSeverityOf(diagnostic.severity), qString(diagnostic.message)));
    }
    return diagnostics;
}

} // namespace qarmel::lsp
