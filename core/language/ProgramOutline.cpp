// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/ProgramOutline.h"

#include "core/language/Statements.h"
#include "core/text/FoldedCase.h"

#include <algorithm>

namespace qarmel {
namespace {

// Command indices of the built-ins the outline looks for, compared with each token's command.
struct OutlineWords {
    int label = commandIndexOf("Lbl");
    int jump = commandIndexOf("Goto");
    int item = commandIndexOf("Item");
    int title = commandIndexOf("Title");
    int local = commandIndexOf("Local");
    int define = commandIndexOf("Define");
};

// Built on first use and shared by every later call.
const OutlineWords &outlineWords()
{
    static const OutlineWords words;
    return words;
}

WordSpan spanOf(const Token &token)
{
    return {token.position, token.length};
}

bool isName(const Token &token)
{
    return token.kind == TokenKind::UserName || token.kind == TokenKind::LabelName;
}

bool isCommand(const Token &token, int command)
{
    // The kind is checked as well, so a name token that happens to carry the same index never
    // counts.
    return token.command == command && token.kind == TokenKind::Instruction;
}

// Every name in the statement after its first word, as Local lists them.
void addNamesAfterFirst(std::span<const Token> statement, std::vector<WordSpan> &names)
{
    // Starts after the first word and takes every name, skipping commas and any other token
    // between them.
    for (std::size_t i = 1; i < statement.size(); ++i) {
        if (isName(statement[i]))
            names.push_back(spanOf(statement[i]));
    }
}

// The statement's words that name labels or give names.
void outlineStatement(std::span<const Token> statement, ProgramOutline &outline)
{
    const OutlineWords &words = outlineWords();
    for (std::size_t i = 0; i < statement.size(); ++i) {
        const Token &token = statement[i];
        const bool hasNext = i + 1 < statement.size();
        // The name must be the very next token; for Item or Title it is three tokens on, as in
        // Item "Go",next whose String, Comma and name sit at i+1, i+2 and i+3.
        if (isCommand(token, words.label) && hasNext && isName(statement[i + 1]))
            outline.labels.push_back(spanOf(statement[i + 1]));
        else if (isCommand(token, words.jump) && hasNext && isName(statement[i + 1]))
            outline.labelUses.push_back(spanOf(statement[i + 1]));
        else if ((isCommand(token, words.item) || isCommand(token, words.title)) && i + 3 < statement.size()
                 && statement[i + 1].kind == TokenKind::String && statement[i + 2].kind == TokenKind::Comma
                 && isName(statement[i + 3]))
            outline.labelUses.push_back(spanOf(statement[i + 3]));
        else if (isCommand(token, words.define) && hasNext && isName(statement[i + 1]))
            outline.defined.push_back(spanOf(statement[i + 1]));
    }
    // Local counts only as the statement's first word, so its names are collected once per
    // statement.
    if (!statement.empty() && isCommand(statement.front(), words.local))
        addNamesAfterFirst(statement, outline.locals);
}

// The names inside the brackets that open the program's first line: its parameters.
void addParameters(std::string_view program, ProgramOutline &outline)
{
    // Lexes only the program's first line; parameters exist only when that line's first token is
    // an opening bracket, and collecting stops at the first closing bracket or the line's end.
    const std::vector<Token> firstLine = lexLine(program.substr(0, lineFrom(program, 0).end));
    if (firstLine.empty() || !isBracket(program, firstLine.front(), '('))
        return;
    for (std::size_t i = 1; i < firstLine.size() && !isBracket(program, firstLine[i], ')'); ++i) {
        if (isName(firstLine[i]))
            outline.parameters.push_back(spanOf(firstLine[i]));
    }
}

} // namespace

ProgramOutline outlineOf(std::string_view program)
{
    ProgramOutline outline;
    // Parameters first, then the statements in program order, so each list keeps the order its
    // names appear in.
    addParameters(program, outline);
    forEachStatement(program, [&](std::span<const Token> statement) { outlineStatement(statement, outline); });
    return outline;
}

std::vector<WordSpan> spansNamed(std::string_view program, const std::vector<WordSpan> &spans, std::string_view name)
{
    // The name is folded once and each span's text is folded to compare with it, so a match holds
    // in any case; the matches keep the order of `spans`.
    const std::string folded = foldedCase(name);
    std::vector<WordSpan> named;
    std::copy_if(spans.begin(), spans.end(), std::back_inserter(named), [&](const WordSpan &span) {
        return foldedCase(
                   program.substr(static_cast<std::size_t>(span.position), static_cast<std::size_t>(span.length)))
               == folded;
    });
    return named;
}

} // namespace qarmel
