// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/BlockTracker.h"
#include "core/language/Checker.h"
#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/DisplayName.h"
#include "core/language/Statements.h"
#include "core/language/WordKey.h"
#include "core/text/FoldedCase.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

// The checker written for clarity, not speed: the program lexed statement by statement, each check
// a walk over the statement's tokens. The tuned checker must find exactly what this one finds.
namespace qarmel::reference {

// Checks a program one statement at a time and collects diagnostics. m_bodies is a stack of open
// bodies, with the outermost entry standing for code outside any body. m_blocks tracks block
// nesting, and its depth decides when a body closes. Labels and jumps are gathered per body and
// matched only when that body closes.
class Checker {
public:
    // The tracker is given a pointer to m_diagnostics, so its reports land in the same vector and
    // are sorted together with the checker's own in run.
    explicit Checker(std::string_view program) : m_program(program), m_blocks(program, &m_diagnostics, false) {}

    // The order matters here. Statements are checked first, then m_blocks.finish(), then the
    // remaining bodies are closed. closeBody asks m_blocks.leftOpen, so the tracker must be
    // finished before those bodies close. Stable sorting keeps reports at one position in the
    // order they were made.
    std::vector<Diagnostic> run()
    {
        // Depth 0 with opener -1 is the outermost body. The guard in check never pops it, so only
        // the drain after the last statement closes it.
        m_bodies.push_back({0, -1, {}, {}, {}});
        bool first = true;
        forEachStatement(m_program, [&](std::span<const Token> statement) {
            // A program whose first statement starts with "(" has parameters. For example, "(a,B)"
            // gives {a, b} folded. openBody hands them to the first body it opens.
            if (first && !statement.empty() && isBracket(m_program, statement.front(), '('))
                m_programParameters = parametersIn(statement, 0);
            first = false;
            check(statement);
        });
        m_blocks.finish();
        // Bodies close innermost first, so a body left open can still pass its labels and jumps to
        // the one beneath it.
        while (!m_bodies.empty())
            closeBody();
        std::stable_sort(m_diagnostics.begin(), m_diagnostics.end(),
                         [](const Diagnostic &a, const Diagnostic &b) { return a.position < b.position; });
        return m_diagnostics;
    }

private:
    // The label a jump names, with by set to the last Goto, Item or Title seen before it in the
    // statement. by is empty if none was seen.
    struct Jump {
        Token label;
        std::string by;
    };

    // depth is m_blocks.depth() when the body opened. The body closes once the tracker's depth
    // falls below it.
    struct Body {
        std::size_t depth;
        int opener; // where its Prgm or Func stands
        std::set<std::string> parameters; // folded
        std::set<std::string> labels; // folded
        std::vector<Jump> jumps;
    };

    std::string_view text(const Token &token) const { return tokenText(m_program, token); }

    std::string folded(const Token &token) const { return foldedCase(text(token)); }

    // True only for an instruction token whose command index is the named instruction's.
    bool is(const Token &token, std::string_view instruction) const
    {
        return token.kind == TokenKind::Instruction && token.command == commandIndexOf(instruction);
    }

    // Reads the token's first character from the program text.
    char bracketOf(const Token &token) const { return m_program[static_cast<std::size_t>(token.position)]; }

    void report(const Token &token, std::string message, Severity severity = Severity::Error)
    {
        m_diagnostics.push_back({token.position, token.length, severity, std::move(message)});
    }

    // Skips to the first "(" at or after from, then folds every user name up to ")" or the
    // statement's end. Commas and other tokens are ignored. For "Define f(x,Y)=…" with from 1 the
    // result is {x, y}. Without a "(" the result is empty.
    std::set<std::string> parametersIn(std::span<const Token> statement, std::size_t from) const
    {
        std::set<std::string> names;
        while (from < statement.size() && !isBracket(m_program, statement[from], '('))
            ++from;
        for (std::size_t i = from + 1; i < statement.size() && !isBracket(m_program, statement[i], ')'); ++i) {
            if (statement[i].kind == TokenKind::UserName)
                names.insert(folded(statement[i]));
        }
        return names;
    }

    // Brackets are checked first so their result can gate argumentCounts. Then may only follow an
    // If or ElseIf earlier in the same statement.
    void check(std::span<const Token> statement)
    {
        const bool balanced = bracketsPair(statement);
        bool ifSeen = false;
        for (const Token &token : statement) {
            strings(token);
            nameLength(token);
            if (is(token, "If") || is(token, "ElseIf"))
                ifSeen = true;
            else if (is(token, "Then") && !ifSeen)
                report(token, "Then belongs at the end of an If or ElseIf line.");
        }
        // Each block word updates the tracker before bodies are popped. A body is opened only for
        // words the tracker reports as opening and that are of a body kind.
        forEachBlockWord(statement, [&](const StatementBlockWord &word) {
            const bool opens = m_blocks.take(word);
            // size() > 1 keeps the outermost body on the stack.
            while (m_bodies.size() > 1 && m_bodies.back().depth > m_blocks.depth())
                closeBody();
            if (opens && isBody(word.word.kind))
                openBody(statement, word.token->position);
        });
        // Block words of an empty statement have already been handled. The remaining checks all
        // need a first token.
        if (statement.empty())
            return;
        const Token &first = statement.front();
        if ((is(first, "Cycle") || is(first, "Exit")) && !m_blocks.insideLoop(first.position))
            report(first, std::string(text(first)) + " must be inside a For, While or Loop.");
        if (is(first, "Local"))
            localNames(statement);
        labels(statement);
        // argumentsIn and closingBracket count bracket depth, so they only run on statements whose
        // brackets pair.
        if (balanced)
            argumentCounts(statement);
    }

    // A Define takes its parameters from its own brackets. Any other body takes the program's
    // parameters only if no body has opened before it. The flag is set either way, so after a
    // leading Define the program's parameters go to no body.
    void openBody(std::span<const Token> statement, int opener)
    {
        Body body{m_blocks.depth(), opener, {}, {}, {}};
        if (is(statement.front(), "Define"))
            body.parameters = parametersIn(statement, 1);
        else if (!m_programParametersUsed)
            body.parameters = m_programParameters;
        m_programParametersUsed = true;
        m_bodies.push_back(std::move(body));
    }

    // A body left open hands its labels and jumps to the body around it.
    void closeBody()
    {
        // The body is moved out before popping, so m_bodies.back() then names the enclosing body.
        Body body = std::move(m_bodies.back());
        m_bodies.pop_back();
        // When the body's opener was left open, its labels and jumps join the enclosing body and
        // are judged when that body closes. The outermost body is always judged here.
        if (!m_bodies.empty() && m_blocks.leftOpen(body.opener)) {
            m_bodies.back().labels.insert(body.labels.begin(), body.labels.end());
            m_bodies.back().jumps.insert(m_bodies.back().jumps.end(), body.jumps.begin(), body.jumps.end());
            return;
        }
        // A jump is matched only against labels of the body being closed, compared folded, so
        // "Goto A" finds "Lbl a".
        for (const Jump &jump : body.jumps) {
            if (!body.labels.contains(folded(jump.label))) {
                const std::string name = utf8Of(text(jump.label));
                report(jump.label, jump.by + " " + name + " has no Lbl " + name + " to go to.");
            }
        }
    }

    void strings(const Token &token)
    {
        // A string token shorter than two characters, or not ending in a quote, was cut off. A
        // lone quote has length 1.
        if (token.kind == TokenKind::String && (token.length < 2 || text(token).back() != '"'))
            report(token, "This string is not closed on its line.");
    }

    void nameLength(const Token &token)
    {
        if (token.kind != TokenKind::UserName && token.kind != TokenKind::LabelName)
            return;
        const std::string_view name = text(token);
        // Only the first backslash splits a name. The folder part and the last part are each
        // measured against kLongestWord on their own, so "folder\name" may be longer in total than
        // either limit.
        const std::size_t folder = name.find('\\');
        const std::string_view last = folder == std::string_view::npos ? name : name.substr(folder + 1);
        const std::string_view folderName = folder == std::string_view::npos ? "" : name.substr(0, folder);
        if (last.size() > kLongestWord || folderName.size() > kLongestWord)
            report(token, "The name " + utf8Of(name) + " is longer than 8 characters.");
    }

    // A stack of open brackets pairs each closer with the latest opener. A stray closer or a
    // mismatch makes the result false. On a mismatch the opener is still popped, so "(]" is
    // reported once, at "]". Openers left on the stack are reported one by one.
    bool bracketsPair(std::span<const Token> statement)
    {
        std::vector<const Token *> open;
        bool pair = true;
        for (const Token &token : statement) {
            if (token.kind != TokenKind::Bracket)
                continue;
            const char c = bracketOf(token);
            if (isOpeningBracket(c)) {
                open.push_back(&token);
            } else if (open.empty()) {
                pair = false;
                report(token, std::string("This ") + c + " has no opening bracket before it.");
            } else {
                const char opener = bracketOf(*open.back());
                open.pop_back();
                if (closingBracketOf(opener) != c) {
                    pair = false;
                    report(token, std::string("This ") + c + " does not match the " + opener + " before it.");
                }
            }
        }
        for (const Token *token : open)
            report(*token, std::string("This ") + bracketOf(*token) + " is not closed in its statement.");
        return pair && open.empty();
    }

    // Only the current body's parameters count. A Local naming one of them gets a warning, not an
    // error.
    void localNames(std::span<const Token> statement)
    {
        for (const Token &token : statement.subspan(1)) {
            if (token.kind == TokenKind::UserName && m_bodies.back().parameters.contains(folded(token)))
                report(token, utf8Of(text(token)) + " is a parameter, already local; Local need not name it.",
                       Severity::Warning);
        }
    }

    // A label after Lbl is defined; any other is jumped to by the Goto, Item or Title before it.
    void labels(std::span<const Token> statement)
    {
        std::string by;
        for (std::size_t i = 0; i < statement.size(); ++i) {
            const Token &token = statement[i];
            for (const char *jumper : {"Goto", "Item", "Title"}) {
                if (is(token, jumper))
                    by = jumper;
            }
            if (token.kind != TokenKind::LabelName)
                continue;
            Body &body = m_bodies.back();
            if (i > 0 && is(statement[i - 1], "Lbl")) {
                if (!body.labels.insert(folded(token)).second)
                    report(token, "The label " + utf8Of(text(token)) + " is defined twice.", Severity::Warning);
            } else {
                body.jumps.push_back({token, by});
            }
        }
    }

    void countArguments(const Token &token, int count)
    {
        const Command &command = commands()[static_cast<std::size_t>(token.command)];
        const int low = command.minArguments;
        const int high = command.maxArguments;
        // A low of kAnyArgumentCount means the command is never checked. A high of
        // kAnyArgumentCount means it has no upper limit.
        if (low == kAnyArgumentCount || (count >= low && (high == kAnyArgumentCount || count <= high)))
            return;
        const auto number = [](int n) { return n == 0 ? std::string("no") : std::to_string(n); };
        // The singular form is chosen from low alone, and the range form always says "arguments".
        // Low 1 high 1 reads "1 argument", low 0 high 0 reads "no arguments", and low 2 with no
        // limit reads "at least 2 arguments".
        const std::string plural = (low == 1 ? " argument" : " arguments");
        const std::string range = high == kAnyArgumentCount ? "at least " + number(low) + plural
                                  : low == high             ? number(low) + plural
                                                : number(low) + " to " + std::to_string(high) + " arguments";
        report(token, utf8Of(text(token)) + " takes " + range + ", not " + std::to_string(count) + ".",
               Severity::Warning);
    }

    // The arguments among tokens [from, to): the commas outside brackets, plus one; none when
    // nothing but a comment stands there.
    int argumentsIn(std::span<const Token> statement, std::size_t from, std::size_t to) const
    {
        // Opening brackets raise depth and closing ones lower it, so only top-level commas split
        // arguments. "a,(b,c)" counts 2.
        int depth = 0;
        int commas = 0;
        bool any = false;
        for (std::size_t i = from; i < to; ++i) {
            const Token &token = statement[i];
            if (token.kind == TokenKind::Comment)
                continue;
            any = true;
            if (token.kind == TokenKind::Bracket)
                depth += isOpeningBracket(bracketOf(token)) ? 1 : -1;
            else if (token.kind == TokenKind::Comma && depth == 0)
                ++commas;
        }
        return any ? commas + 1 : 0;
    }

    // Returns the index of the bracket that brings depth back to zero from open, or the
    // statement's size when none does.
    std::size_t closingBracket(std::span<const Token> statement, std::size_t open) const
    {
        int depth = 0;
        for (std::size_t i = open; i < statement.size(); ++i) {
            if (statement[i].kind == TokenKind::Bracket) {
                depth += isOpeningBracket(bracketOf(statement[i])) ? 1 : -1;
                if (depth == 0)
                    return i;
            }
        }
        return statement.size();
    }

    void argumentCounts(std::span<const Token> statement)
    {
        // Each function name directly followed by "(" is counted over the tokens strictly between
        // its brackets. For "mid(s,2)" the range is s,2, which is 2 arguments.
        for (std::size_t i = 0; i + 1 < statement.size(); ++i) {
            if (statement[i].kind == TokenKind::Function && isBracket(m_program, statement[i + 1], '('))
                countArguments(statement[i], argumentsIn(statement, i + 2, closingBracket(statement, i + 1)));
        }
        // The statement is never empty here, since check returned on an empty one.
        const Token &first = statement.front();
        if (first.kind != TokenKind::Instruction || is(first, "Define"))
            return;
        // Block words without arguments (Else, EndIf, …) are not checked: what follows them on
        // their statement is not theirs.
        if (blockWordOf(first) && commands()[static_cast<std::size_t>(first.command)].minArguments == 0)
            return;
        // The leading instruction's arguments run from the second token up to Then or the
        // statement's end, so "If x>1 Then" counts 1.
        std::size_t end = 1;
        while (end < statement.size() && !is(statement[end], "Then"))
            ++end;
        countArguments(first, argumentsIn(statement, 1, end));
    }

    std::string_view m_program;
    std::vector<Diagnostic> m_diagnostics;
    BlockTracker m_blocks;
    std::vector<Body> m_bodies;
    std::set<std::string> m_programParameters;
    // Set by the first openBody, whatever kind of body it opens.
    bool m_programParametersUsed = false;
};

// Each call builds a fresh Checker, so no state carries over between programs.
inline std::vector<Diagnostic> check(std::string_view program)
{
    return Checker(program).run();
}

} // namespace qarmel::reference
