// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Blocks.h"
#include "core/language/DisplayName.h"
#include "core/language/ProgramOutline.h"
#include "lsp/Json.h"
#include "lsp/LanguageFeatures.h"

#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace qarmel::lsp {
namespace {

// The protocol's SymbolKind.
enum class SymbolKind { Module = 2, Function = 12, Variable = 13, Key = 20, TypeParameter = 26 };

// Range and selectionRange are the same span: the name's own word in the text.
QJsonObject symbol(const QString &name, const QString &detail, SymbolKind kind, const QJsonObject &range)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("kind"), static_cast<int>(kind)},
            {QStringLiteral("range"), range},
            {QStringLiteral("selectionRange"), range}};
}

// The start and the end of each span go into one list, so positionsOf converts them all in a
// single pass. It returns the results in input order, so places[2i] and places[2i+1] are span i's
// start and end.
void addSymbols(const TextDocument &document, const std::vector<WordSpan> &spans, const QString &detail,
                SymbolKind kind, QJsonArray &symbols)
{
    const std::string_view program = document.program();
    std::vector<int> ends;
    for (const WordSpan &span : spans)
        ends.insert(ends.end(), {span.position, span.position + span.length});
    const std::vector<Position> places = document.positionsOf(ends);
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // The name is taken from the program's codes rather than from the document's text, so it
        // is the program's spelling of the word.
        const std::string_view name =
            program.substr(static_cast<std::size_t>(spans[i].position), static_cast<std::size_t>(spans[i].length));
        symbols.append(symbol(qString(utf8Of(name)), detail, kind, rangeJson(places[2 * i], places[2 * i + 1])));
    }
}

// The first Prgm or Func block: what the document is.
const Block *bodyOf(const BlockStructure &structure)
{
    // The search returns the first Program or Function block in parseBlocks' order, or null when
    // there is none.
    const auto body = std::find_if(structure.blocks.begin(), structure.blocks.end(), [](const Block &block) {
        return block.kind == BlockKind::Program || block.kind == BlockKind::Function;
    });
    return body == structure.blocks.end() ? nullptr : &*body;
}

} // namespace

// The children are grouped by kind in a fixed order (parameters, labels, Define'd names, Locals),
// not in source order. The result is an array holding one symbol for the whole document.
QJsonValue documentSymbols(const TextDocument &document, const QString &name)
{
    const std::string &program = document.program();
    const ProgramOutline outline = outlineOf(program);
    QJsonArray children;
    addSymbols(document, outline.parameters, QStringLiteral("parameter"), SymbolKind::TypeParameter, children);
    addSymbols(document, outline.labels, QStringLiteral("label"), SymbolKind::Key, children);
    addSymbols(document, outline.defined, QStringLiteral("Define"), SymbolKind::Function, children);
    addSymbols(document, outline.locals, QStringLiteral("Local"), SymbolKind::Variable, children);
    const BlockStructure structure = parseBlocks(program);
    const Block *body = bodyOf(structure);
    // Without a Prgm or Func block, the document is reported as a program, as a Module.
    const bool function = body && body->kind == BlockKind::Function;
    const QJsonObject whole = rangeJson(Position{}, document.end());
    QJsonObject top = symbol(name, function ? QStringLiteral("function") : QStringLiteral("program"),
                             function ? SymbolKind::Function : SymbolKind::Module, whole);
    // With a body block, the selection becomes its first word, while the range still covers the
    // whole document.
    if (body)
        top[QStringLiteral("selectionRange")] = rangeJson(document, body->words.front().position,
                                                          body->words.front().position + body->words.front().length);
    top[QStringLiteral("children")] = children;
    return QJsonArray{top};
}

QJsonValue foldingRanges(const TextDocument &document)
{
    std::vector<int> ends;
    // Only closed blocks fold. Each one adds the positions of its first and last words, and the
    // two stay adjacent in the list for the pairing below.
    for (const Block &block : parseBlocks(document.program()).blocks) {
        if (block.closed)
            ends.insert(ends.end(), {block.words.front().position, block.words.back().position});
    }
    const std::vector<Position> places = document.positionsOf(ends);
    QJsonArray ranges;
    for (std::size_t i = 0; i < places.size(); i += 2) {
        // A block whose first and last words lie on one line yields no folding range.
        if (places[i + 1].line > places[i].line)
            ranges.append(QJsonObject{{QStringLiteral("startLine"), places[i].line},
                                      {QStringLiteral("endLine"), places[i + 1].line}});
    }
    return ranges;
}

} // namespace qarmel::lsp
