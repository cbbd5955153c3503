#include "core/language/Checker.h"

#include "core/language/BlockTracker.h"
#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/DisplayName.h"
#include "core/language/WordKey.h"
#include "core/text/FoldedCase.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace qarmel {
namespace {

// The instructions the checker looks for, by their index in the command table.
struct Instructions {
    int ifWord = commandIndexOf("If");
    int elseIf = commandIndexOf("ElseIf");
    int then = commandIndexOf("Then");
    int cycle = commandIndexOf("Cycle");
    int exit = commandIndexOf("Exit");
    int local = commandIndexOf("Local");
    int gotoWord = commandIndexOf("Goto");
    int define = commandIndexOf("Define");
};

const Instructions &instructions()
{
    static const Instructions words;
    return words;
}

const Command *commandOf(const Token &token)
{
    return token.command < 0 ? nullptr : &commands()[static_cast<std::size_t>(token.command)];
}

bool isWord(const Token &token, int command)
{
    return token.kind == TokenKind::Instruction && token.command == command;
}

std::string argumentRange(const Command &command)
{
    const int low = command.minArguments;
    const int high = command.maxArguments;
    const auto count = [](int n) { return n == 0 ? std::string("no") : std::to_string(n); };
    if (high == kAnyArgumentCount)
        return "at least " + count(low) + (low == 1 ? " argument" : " arguments");
    if (low == high)
        return count(low) + (low == 1 ? " argument" : " arguments");
    return count(low) + " to " + std::to_string(high) + " arguments";
}

// The labels, jumps and parameters of one Prgm or Func body (or of the text outside any).
struct Body {
    std::size_t depth;
    std::unordered_set<std::string> parameters;
    std::unordered_map<std::string, int> labels;
    std::vector<Token> jumps;
};

class ProgramChecker {
public:
    explicit ProgramChecker(std::string_view program) : m_program(program), m_blocks(&m_diagnostics, false) {}

    std::vector<Diagnostic> run()
    {
        m_bodies.push_back({0, {}, {}, {}});
        bool firstLine = true;
        forEachStatement(m_program, [&](std::span<const Token> statement) {
            if (firstLine && !statement.empty() && isBracket(m_program, statement.front(), '('))
                m_programParameters = parametersIn(statement, 0);
            firstLine = false;
            this->statement(statement);
        });
        m_blocks.finish();
        while (!m_bodies.empty())
            closeBody();
        std::stable_sort(m_diagnostics.begin(), m_diagnostics.end(),
                         [](const Diagnostic &a, const Diagnostic &b) { return a.position < b.position; });
        return std::move(m_diagnostics);
    }

private:
    std::string_view text(const Token &token) const { return tokenText(m_program, token); }

    void error(const Token &token, std::string message, Severity severity = Severity::Error)
    {
        m_diagnostics.push_back({token.position, token.length, severity, std::move(message)});
    }

    // The names between the first "(" at or after `from` and its ")", as parameters.
    std::unordered_set<std::string> parametersIn(std::span<const Token> statement, std::size_t from) const
    {
        std::unordered_set<std::string> names;
        while (from < statement.size() && !isBracket(m_program, statement[from], '('))
            ++from;
        for (std::size_t i = from + 1; i < statement.size() && !isBracket(m_program, statement[i], ')'); ++i) {
            if (statement[i].kind == TokenKind::UserName)
                names.insert(foldedCase(text(statement[i])));
        }
        return names;
    }

    void statement(std::span<const Token> statement)
    {
        const bool balanced = bracketsBalance(statement);
        bool ifOrElseIfSeen = false;
        for (const Token &token : statement) {
            words(token);
            if (isWord(token, m_words.ifWord) || isWord(token, m_words.elseIf))
                ifOrElseIfSeen = true;
            else if (isWord(token, m_words.then) && !ifOrElseIfSeen)
                error(token, "Then belongs at the end of an If or ElseIf line.");
        }
        forEachBlockWord(statement, [&](const StatementBlockWord &word) {
            const std::optional<BlockKind> opened = m_blocks.take(word);
            while (m_bodies.size() > 1 && m_bodies.back().depth > m_blocks.depth())
                closeBody();
            if (opened && isBody(*opened))
                openBody(statement);
        });
        if (statement.empty())
            return;
        const Token &first = statement.front();
        if (isWord(first, m_words.cycle) || isWord(first, m_words.exit)) {
            if (!m_blocks.insideLoop())
                error(first, std::string(text(first)) + " must be inside a For, While or Loop.");
        }
        if (isWord(first, m_words.local))
            localNames(statement);
        labels(statement);
        if (balanced)
            argumentCounts(statement);
    }

    void openBody(std::span<const Token> statement)
    {
        Body body{m_blocks.depth(), {}, {}, {}};
        if (!statement.empty() && isWord(statement.front(), m_words.define))
            body.parameters = parametersIn(statement, 1);
        else if (!m_programParametersUsed)
            body.parameters = m_programParameters;
        m_programParametersUsed = true;
        m_bodies.push_back(std::move(body));
    }

    void closeBody()
    {
        const Body &body = m_bodies.back();
        for (const Token &jump : body.jumps) {
            if (body.labels.contains(foldedCase(text(jump))))
                continue;
            const std::string name = utf8Of(text(jump));
            error(jump, "Goto " + name + " has no Lbl " + name + " to go to.");
        }
        m_bodies.pop_back();
    }

    // Strings, comments and the length of names, token by token.
    void words(const Token &token)
    {
        if (token.kind == TokenKind::String && (token.length < 2 || text(token).back() != '"'))
            error(token, "This string is not closed on its line.");
        if (token.kind != TokenKind::UserName && token.kind != TokenKind::LabelName)
            return;
        const std::string_view name = text(token);
        const std::size_t folder = name.find('\\');
        const bool tooLong = folder == std::string_view::npos
                                 ? name.size() > kLongestWord
                                 : folder > kLongestWord || name.size() - folder - 1 > kLongestWord;
        if (tooLong)
            error(token, "The name " + utf8Of(name) + " is longer than 8 characters.");
    }

    // Reports brackets that do not pair within the statement; tells whether all pair.
    bool bracketsBalance(std::span<const Token> statement)
    {
        std::vector<const Token *> &open = m_openBrackets;
        open.clear();
        bool balanced = true;
        for (const Token &token : statement) {
            if (token.kind != TokenKind::Bracket)
                continue;
            const char c = m_program[static_cast<std::size_t>(token.position)];
            if (isOpeningBracket(c)) {
                open.push_back(&token);
            } else if (open.empty()) {
                balanced = false;
                error(token, std::string("This ") + c + " has no opening bracket before it.");
            } else {
                const char opener = m_program[static_cast<std::size_t>(open.back()->position)];
                open.pop_back();
                if (closingBracketOf(opener) != c) {
                    balanced = false;
                    error(token, std::string("This ") + c + " does not match the " + opener + " before it.");
                }
            }
        }
        for (const Token *token : open)
            error(*token, std::string("This ") + m_program[static_cast<std::size_t>(token->position)]
                              + " is not closed in its statement.");
        return balanced && open.empty();
    }

    void localNames(std::span<const Token> statement)
    {
        const Body &body = m_bodies.back();
        for (const Token &token : statement.subspan(1)) {
            if (token.kind == TokenKind::UserName && body.parameters.contains(foldedCase(text(token))))
                error(token, utf8Of(text(token)) + " is a parameter, so Local cannot name it.");
        }
    }

    void labels(std::span<const Token> statement)
    {
        for (std::size_t i = 0; i + 1 < statement.size(); ++i) {
            const Token &name = statement[i + 1];
            if (name.kind != TokenKind::LabelName)
                continue;
            Body &body = m_bodies.back();
            if (isWord(statement[i], m_words.gotoWord)) {
                body.jumps.push_back(name);
            } else if (!body.labels.emplace(foldedCase(text(name)), name.position).second) {
                error(name, "The label " + utf8Of(text(name)) + " is defined twice.");
            }
        }
    }

    void checkCount(const Token &token, const Command &command, int count)
    {
        if (command.minArguments == kAnyArgumentCount)
            return;
        if (count >= command.minArguments
            && (command.maxArguments == kAnyArgumentCount || count <= command.maxArguments))
            return;
        error(token, utf8Of(text(token)) + " takes " + argumentRange(command) + ", not " + std::to_string(count) + ".",
              Severity::Warning);
    }

    // The arguments of tokens [from, to): commas outside brackets, plus one; none when empty.
    int argumentCount(std::span<const Token> statement, std::size_t from, std::size_t to) const
    {
        int depth = 0;
        int commas = 0;
        bool any = false;
        for (std::size_t i = from; i < to; ++i) {
            const Token &token = statement[i];
            if (token.kind == TokenKind::Comment)
                continue;
            any = true;
            if (token.kind == TokenKind::Bracket) {
                const char c = m_program[static_cast<std::size_t>(token.position)];
                depth += isOpeningBracket(c) ? 1 : -1;
            } else if (token.kind == TokenKind::Comma && depth == 0) {
                ++commas;
            }
        }
        return any ? commas + 1 : 0;
    }

    std::size_t closingBracket(std::span<const Token> statement, std::size_t open) const
    {
        int depth = 0;
        for (std::size_t i = open; i < statement.size(); ++i) {
            if (statement[i].kind != TokenKind::Bracket)
                continue;
            const char c = m_program[static_cast<std::size_t>(statement[i].position)];
            depth += isOpeningBracket(c) ? 1 : -1;
            if (depth == 0)
                return i;
        }
        return statement.size();
    }

    void argumentCounts(std::span<const Token> statement)
    {
        for (std::size_t i = 0; i + 1 < statement.size(); ++i) {
            if (statement[i].kind != TokenKind::Function || !isBracket(m_program, statement[i + 1], '('))
                continue;
            if (const Command *command = commandOf(statement[i]))
                checkCount(statement[i], *command, argumentCount(statement, i + 2, closingBracket(statement, i + 1)));
        }
        const Token &first = statement.front();
        if (first.kind != TokenKind::Instruction || isWord(first, m_words.define))
            return;
        const Command *command = commandOf(first);
        // Block words without arguments (Else, EndIf, …) are not checked: what follows them on
        // their statement is not theirs.
        if (!command || (blockWordOf(first) && command->minArguments == 0))
            return;
        std::size_t end = 1;
        while (end < statement.size() && !isWord(statement[end], m_words.then))
            ++end;
        checkCount(first, *command, argumentCount(statement, 1, end));
    }

    std::string_view m_program;
    const Instructions &m_words = instructions();
    std::vector<Diagnostic> m_diagnostics;
    BlockTracker m_blocks;
    std::vector<Body> m_bodies;
    std::vector<const Token *> m_openBrackets;
    std::unordered_set<std::string> m_programParameters;
    bool m_programParametersUsed = false;
};

} // namespace

std::vector<Diagnostic> check(std::string_view program)
{
    return ProgramChecker(program).run();
}

} // namespace qarmel
