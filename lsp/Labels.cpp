// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/ProgramOutline.h"
#include "lsp/Json.h"
#include "lsp/LanguageFeatures.h"
#include "lsp/NameFacts.h"
#include "lsp/ProgramWords.h"

#include <QJsonArray>
#include <QJsonObject>

namespace qarmel::lsp {
namespace {

// The protocol's Location: the document's uri and the span's client range.
QJsonObject location(const TextDocument &document, const QString &uri, WordSpan span)
{
    return {{QStringLiteral("uri"), uri},
            {QStringLiteral("range"), rangeJson(document, span.position, span.position + span.length)}};
}

} // namespace

// Gives Null when no token is under the caret or labelDefinitionOf finds no definition.
QJsonValue labelDefinition(const TextDocument &document, Position position, const QString &uri)
{
    const std::string &program = document.program();
    const std::optional<Token> token = tokenAt(program, document.programPositionOf(position));
    if (!token)
        return QJsonValue::Null;
    const auto definition = labelDefinitionOf(program, outlineOf(program), *token);
    return definition ? QJsonValue(location(document, uri, *definition)) : QJsonValue::Null;
}

// Gives Null unless the token is a label word in the outline.
QJsonValue labelReferences(const TextDocument &document, Position position, const QString &uri, bool withDeclaration)
{
    const std::string &program = document.program();
    const std::optional<Token> token = tokenAt(program, document.programPositionOf(position));
    const ProgramOutline outline = outlineOf(program);
    if (!token || !isLabelWord(outline, *token))
        return QJsonValue::Null;
    const std::string_view name = textOf(program, *token);
    // Declarations come first, and only when the client asks for them; uses of the same name
    // follow.
    std::vector<WordSpan> spans = withDeclaration ? spansNamed(program, outline.labels, name) : std::vector<WordSpan>{};
    const std::vector<WordSpan> uses = spansNamed(program, outline.labelUses, name);
    spans.insert(spans.end(), uses.begin(), uses.end());
    // As in diagnostics, each span adds its start and end, so one positionsOf call converts them
    // all. Span i reads places[2*i] and places[2*i+1].
    std::vector<int> ends;
    for (const WordSpan &span : spans)
        ends.insert(ends.end(), {span.position, span.position + span.length});
    const std::vector<Position> places = document.positionsOf(ends);
    QJsonArray locations;
    for (std::size_t i = 0; i < spans.size(); ++i)
        locations.append(QJsonObject{{QStringLiteral("uri"), uri},
                                     {QStringLiteral("range"), rangeJson(places[2 * i], places[2 * i + 1])}});
    return locations;
}

} // namespace qarmel::lsp
