// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/CommandTable.h"
#include "core/language/DisplayName.h"
#include "core/language/ProgramOutline.h"
#include "core/text/FoldedCase.h"
#include "lsp/Json.h"
#include "lsp/LanguageFeatures.h"
#include "lsp/ProgramWords.h"

#include <QJsonArray>
#include <QJsonObject>

#include <set>

namespace qarmel::lsp {
namespace {

// The protocol's CompletionItemKind.
enum class ItemKind { Function = 3, Variable = 6, Keyword = 14, Reference = 18, Constant = 21, Operator = 24 };

// Instruction and BlockWord fall through to Keyword, and so does any value the switch does not
// name.
ItemKind itemKindOf(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Function:
        return ItemKind::Function;
    case CommandKind::SystemVariable:
        return ItemKind::Variable;
    case CommandKind::Constant:
        return ItemKind::Constant;
    case CommandKind::OperatorWord:
        return ItemKind::Operator;
    case CommandKind::Instruction:
    case CommandKind::BlockWord:
        break;
    }
    return ItemKind::Keyword;
}

QJsonObject item(const QString &label, ItemKind kind, const QString &detail)
{
    return {{QStringLiteral("label"), label},
            {QStringLiteral("kind"), static_cast<int>(kind)},
            {QStringLiteral("detail"), detail}};
}

// The first test stops a token with a negative command index from matching, whatever
// commandIndexOf gives for the name.
bool isCommand(const Token &token, std::string_view name)
{
    return token.command >= 0 && token.command == commandIndexOf(name);
}

bool isName(const Token &token)
{
    return token.kind == TokenKind::UserName || token.kind == TokenKind::LabelName;
}

// Whether the words before the caret ask for a label: "Goto", or "Item "…"," and "Title "…",",
// each perhaps followed by the start of the label being typed.
bool expectsLabel(std::vector<Token> before)
{
    // The vector is taken by value, so dropping a half-typed name here leaves the caller's tokens
    // whole. For example, "Goto Lo" lexes to Goto and the name Lo. Popping Lo leaves Goto, which
    // asks for a label. Likewise, "Item "Yes",Ye" leaves Item, a string and a comma.
    if (!before.empty() && isName(before.back()))
        before.pop_back();
    const std::size_t n = before.size();
    if (n >= 1 && isCommand(before[n - 1], "Goto"))
        return true;
    // Only the last three tokens are looked at, so anything earlier in the statement does not
    // matter.
    return n >= 3 && (isCommand(before[n - 3], "Item") || isCommand(before[n - 3], "Title"))
           && before[n - 2].kind == TokenKind::String && before[n - 1].kind == TokenKind::Comma;
}

// Each name of the spans once (in any case), as items.
void addNames(std::string_view program, const std::vector<WordSpan> &spans, ItemKind kind, const QString &detail,
              std::set<std::string> &seen, QJsonArray &items)
{
    for (const WordSpan &span : spans) {
        const std::string_view name =
            program.substr(static_cast<std::size_t>(span.position), static_cast<std::size_t>(span.length));
        // The set keys on the folded case and is shared across calls. "Loop" and "LOOP" become one
        // item, and the spelling seen first is the one listed.
        if (seen.insert(foldedCase(name)).second)
            items.append(item(qString(utf8Of(name)), kind, detail));
    }
}

} // namespace

// Labels get a set of their own. A label spelled like a local is listed as both a Reference and a
// Variable. Parameters, locals and defined names share one set in that order, so a name that is
// both a parameter and a local is listed once, as a parameter.
QJsonValue completionAt(const TextDocument &document, Position position)
{
    const std::string &program = document.program();
    const ProgramOutline outline = outlineOf(program);
    QJsonArray items;
    std::set<std::string> labels;
    addNames(program, outline.labels, ItemKind::Reference, QStringLiteral("label"), labels, items);
    // When the caret is where a label belongs, only labels are offered.
    if (expectsLabel(statementBefore(program, document.programPositionOf(position))))
        return items;
    std::set<std::string> names;
    addNames(program, outline.parameters, ItemKind::Variable, QStringLiteral("parameter"), names, items);
    addNames(program, outline.locals, ItemKind::Variable, QStringLiteral("local"), names, items);
    addNames(program, outline.defined, ItemKind::Function, QStringLiteral("defined"), names, items);
    // Built-ins are appended without checking the sets, so a user name spelled like a command is
    // listed twice.
    for (const Command &command : commands())
        items.append(item(qString(utf8Of(command.name)), itemKindOf(command.kind), QStringLiteral("built-in")));
    return items;
}

} // namespace qarmel::lsp
