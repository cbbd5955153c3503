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

QJsonObject symbol(const QString &name, const QString &detail, SymbolKind kind, const QJsonObject &range)
{
    return {{QStringLiteral("name"), name},
            {QStringLiteral("detail"), detail},
            {QStringLiteral("kind"), static_cast<int>(kind)},
            {QStringLiteral("range"), range},
            {QStringLiteral("selectionRange"), range}};
}

void addSymbols(const TextDocument &document, const std::vector<WordSpan> &spans, const QString &detail,
                SymbolKind kind, QJsonArray &symbols)
{
    const std::string_view program = document.program();
    for (const WordSpan &span : spans) {
        const std::string_view name =
            program.substr(static_cast<std::size_t>(span.position), static_cast<std::size_t>(span.length));
        symbols.append(symbol(qString(utf8Of(name)), detail, kind,
                              rangeJson(document, span.position, span.position + span.length)));
    }
}

// The first Prgm or Func block: what the document is.
const Block *bodyOf(const BlockStructure &structure)
{
    const auto body = std::find_if(structure.blocks.begin(), structure.blocks.end(), [](const Block &block) {
        return block.kind == BlockKind::Program || block.kind == BlockKind::Function;
    });
    return body == structure.blocks.end() ? nullptr : &*body;
}

} // namespace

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
    const bool function = body && body->kind == BlockKind::Function;
    const QJsonObject whole = rangeJson(Position{}, document.end());
    QJsonObject top = symbol(name, function ? QStringLiteral("function") : QStringLiteral("program"),
                             function ? SymbolKind::Function : SymbolKind::Module, whole);
    if (body)
        top[QStringLiteral("selectionRange")] = rangeJson(document, body->words.front().position,
                                                          body->words.front().position + body->words.front().length);
    top[QStringLiteral("children")] = children;
    return QJsonArray{top};
}

QJsonValue foldingRanges(const TextDocument &document)
{
    QJsonArray ranges;
    for (const Block &block : parseBlocks(document.program()).blocks) {
        if (!block.closed)
            continue;
        const int startLine = document.positionOf(block.words.front().position).line;
        const int endLine = document.positionOf(block.words.back().position).line;
        if (endLine > startLine)
            ranges.append(QJsonObject{{QStringLiteral("startLine"), startLine}, {QStringLiteral("endLine"), endLine}});
    }
    return ranges;
}

} // namespace qarmel::lsp
