#include "core/language/ProgramOutline.h"
#include "lsp/Json.h"
#include "lsp/LanguageFeatures.h"
#include "lsp/NameFacts.h"
#include "lsp/ProgramWords.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qarmel::lsp {
namespace {

QJsonObject location(const TextDocument &document, const QString &uri, WordSpan span)
{
    return {{QStringLiteral("uri"), uri},
            {QStringLiteral("range"), rangeJson(document, span.position, span.position + span.length)}};
}

} // namespace

QJsonValue labelDefinition(const TextDocument &document, Position position, const QString &uri)
{
    const std::string &program = document.program();
    const std::optional<Token> token = tokenAt(program, document.programPositionOf(position));
    if (!token)
        return QJsonValue::Null;
    const auto definition = labelDefinitionOf(program, outlineOf(program), *token);
    return definition ? QJsonValue(location(document, uri, *definition)) : QJsonValue::Null;
}

QJsonValue labelReferences(const TextDocument &document, Position position, const QString &uri, bool withDeclaration)
{
    const std::string &program = document.program();
    const std::optional<Token> token = tokenAt(program, document.programPositionOf(position));
    const ProgramOutline outline = outlineOf(program);
    if (!token || !isLabelWord(outline, *token))
        return QJsonValue::Null;
    const std::string_view name = textOf(program, *token);
    QJsonArray locations;
    if (withDeclaration) {
        for (const WordSpan &span : spansNamed(program, outline.labels, name))
            locations.append(location(document, uri, span));
    }
    for (const WordSpan &span : spansNamed(program, outline.labelUses, name))
        locations.append(location(document, uri, span));
    return locations;
}

} // namespace qarmel::lsp
