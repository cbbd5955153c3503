// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/CommandTable.h"
#include "core/language/DisplayName.h"
#include "core/language/TextPosition.h"
#include "lsp/Json.h"
#include "lsp/LanguageFeatures.h"
#include "lsp/NameFacts.h"
#include "lsp/ProgramWords.h"

#include <QJsonObject>

namespace qarmel::lsp {
namespace {

// A kind the switch does not name gives an empty string.
QString kindName(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Instruction:
        return QStringLiteral("instruction");
    case CommandKind::Function:
        return QStringLiteral("function");
    case CommandKind::SystemVariable:
        return QStringLiteral("system variable");
    case CommandKind::OperatorWord:
        return QStringLiteral("operator");
    case CommandKind::Constant:
        return QStringLiteral("constant");
    case CommandKind::BlockWord:
        return QStringLiteral("block word");
    }
    return {};
}

// Only the upper bound goes through count, so a range reads "Takes 0 to 1 argument." A fixed 1
// gives "Takes 1 argument.", and a low bound of 2 with no upper bound gives "Takes at least 2
// arguments."
QString argumentText(const Command &command)
{
    const int low = command.minArguments;
    const int high = command.maxArguments;
    const auto count = [](int n) {
        return n == 1 ? QStringLiteral("1 argument") : QStringLiteral("%1 arguments").arg(n);
    };
    // With no lower bound the text is empty, and builtInText then shows the heading alone.
    if (low == kAnyArgumentCount)
        return {};
    if (high == kAnyArgumentCount)
        return QStringLiteral("Takes at least %1.").arg(count(low));
    if (low == high)
        return low == 0 ? QStringLiteral("Takes no arguments.") : QStringLiteral("Takes %1.").arg(count(low));
    return QStringLiteral("Takes %1 to %2.").arg(low).arg(count(high));
}

QString builtInText(const Command &command)
{
    const QString heading =
        QStringLiteral("**%1** (built-in %2)").arg(qString(utf8Of(command.name)), kindName(command.kind));
    const QString arguments = argumentText(command);
    // The blank line starts a new Markdown paragraph under the bold heading.
    return arguments.isEmpty() ? heading : heading + QStringLiteral("\n\n") + arguments;
}

QString roleText(NameRole role)
{
    switch (role) {
    case NameRole::Label:
        return QStringLiteral("label, defined by Lbl");
    case NameRole::Local:
        return QStringLiteral("local variable, declared by Local");
    case NameRole::Parameter:
        return QStringLiteral("parameter, in the first line");
    case NameRole::Defined:
        return QStringLiteral("defined by Define");
    }
    return {};
}

// The line comes from lineColumnOf at the definition's position, not at the hovered use.
QString nameText(std::string_view program, std::string_view name, const NameFact &fact)
{
    const int line = lineColumnOf(program, fact.definition.position).line;
    return QStringLiteral("**%1**: %2 on line %3").arg(qString(utf8Of(name)), roleText(fact.role)).arg(line);
}

} // namespace

// Gives Null when no token is under the caret, or when the token is neither a command nor a name
// with a fact.
QJsonValue hoverAt(const TextDocument &document, Position position)
{
    const std::string &program = document.program();
    const std::optional<Token> token = tokenAt(program, document.programPositionOf(position));
    if (!token)
        return QJsonValue::Null;
    QString text;
    // A command index of 0 or more is taken as an index into commands(), so built-ins are checked
    // before names.
    if (token->command >= 0)
        text = builtInText(commands()[static_cast<std::size_t>(token->command)]);
    else if (const auto fact = nameFactOf(program, outlineOf(program), *token))
        text = nameText(program, textOf(program, *token), *fact);
    if (text.isEmpty())
        return QJsonValue::Null;
    // The range covers the whole token, converted from program offsets to the client's positions.
    return QJsonObject{{QStringLiteral("contents"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("markdown")},
                                                                {QStringLiteral("value"), text}}},
                       {QStringLiteral("range"), rangeJson(document, token->position, token->end())}};
}

} // namespace qarmel::lsp
