// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/NameFacts.h"

#include "lsp/ProgramWords.h"

#include <algorithm>

namespace qarmel::lsp {
namespace {

// A token counts only when its position and its length both match a span exactly; a token that
// only overlaps a span does not.
bool holds(const std::vector<WordSpan> &spans, const Token &token)
{
    return std::find(spans.begin(), spans.end(), WordSpan{token.position, token.length}) != spans.end();
}

// The answer is the front of spansNamed's list, so when a name is declared twice, the first span
// in that list is the one reported.
std::optional<WordSpan> firstNamed(std::string_view program, const std::vector<WordSpan> &spans, std::string_view name)
{
    const std::vector<WordSpan> named = spansNamed(program, spans, name);
    return named.empty() ? std::nullopt : std::optional(named.front());
}

} // namespace

// A word is a label when the lexer kinds it LabelName, or when its span is a Lbl name or a label
// use in the outline.
bool isLabelWord(const ProgramOutline &outline, const Token &token)
{
    return token.kind == TokenKind::LabelName || holds(outline.labels, token) || holds(outline.labelUses, token);
}

std::optional<WordSpan> labelDefinitionOf(std::string_view program, const ProgramOutline &outline, const Token &token)
{
    if (!isLabelWord(outline, token))
        return std::nullopt;
    return firstNamed(program, outline.labels, textOf(program, token));
}

// Labels are tested first, then parameters, Locals and Define'd names, so a name that is both a
// parameter and a Local is reported as a parameter. A label word without a Lbl gives nullopt
// instead of falling through to the other roles.
std::optional<NameFact> nameFactOf(std::string_view program, const ProgramOutline &outline, const Token &token)
{
    if (token.kind != TokenKind::UserName && token.kind != TokenKind::LabelName)
        return std::nullopt;
    if (isLabelWord(outline, token)) {
        const auto label = labelDefinitionOf(program, outline, token);
        return label ? std::optional(NameFact{NameRole::Label, *label}) : std::nullopt;
    }
    const std::string_view name = textOf(program, token);
    const std::pair<NameRole, const std::vector<WordSpan> *> declarations[] = {
        {NameRole::Parameter, &outline.parameters},
        {NameRole::Local, &outline.locals},
        {NameRole::Defined, &outline.defined},
    };
    for (const auto &[role, spans] : declarations) {
        if (const auto definition = firstNamed(program, *spans, name))
            return NameFact{role, *definition};
    }
    return std::nullopt;
}

} // namespace qarmel::lsp
