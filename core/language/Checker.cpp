#include "core/language/Checker.h"

#include "core/language/BlockTracker.h"
#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/DisplayName.h"
#include "core/language/NameSet.h"
#include "core/language/WordKey.h"

#include <algorithm>

namespace qarmel {
namespace {

// The instructions the checker looks for, by their index in the command table.
struct Instructions {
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
    NameSet parameters;
    NameSet labels;
    std::vector<Token> jumps;
};

// A bracket still open in the statement being read, with the commas directly inside it.
struct OpenBracket {
    std::size_t token;
    char bracket;
    bool holdsArguments; // the "(" right after a function's name
    int commas = 0;
};

// A built-in given a number of arguments outside its range, reported once its statement's
// brackets are known to pair.
struct ArgumentCount {
    std::size_t token;
    int count;
};

// Reads each statement once, token by token, for everything that needs every token (brackets,
// strings, names, Then, argument counts), and keeps what the rarer checks after it need.
class ProgramChecker {
public:
    explicit ProgramChecker(std::string_view program) : m_program(program), m_blocks(&m_diagnostics, false) {}

    std::vector<Diagnostic> run()
    {
        m_bodies.push_back({0, {}, {}, {}});
        bool firstStatement = true;
        for (std::size_t start = 0; start < m_program.size() || start == 0;) {
            m_tokens.clear();
            const std::size_t feed = appendProgramLineTokens(m_program, start, m_tokens);
            for (std::size_t from = 0;;) {
                const std::size_t end = read(from);
                const std::span<const Token> statement(m_tokens.data() + from, end - from);
                if (firstStatement && !statement.empty() && isBracket(m_program, statement.front(), '('))
                    m_programParameters = parametersIn(statement, 0);
                firstStatement = false;
                this->statement(statement);
                if (end == m_tokens.size())
                    break;
                from = end + 1;
            }
            if (feed + 1 >= m_program.size())
                break;
            start = feed + 1;
        }
        m_blocks.finish();
        while (!m_bodies.empty())
            closeBody();
        const auto byPosition = [](const Diagnostic &a, const Diagnostic &b) { return a.position < b.position; };
        if (!std::is_sorted(m_diagnostics.begin(), m_diagnostics.end(), byPosition))
            std::stable_sort(m_diagnostics.begin(), m_diagnostics.end(), byPosition);
        return std::move(m_diagnostics);
    }

private:
    std::string_view text(const Token &token) const { return tokenText(m_program, token); }

    const BlockWord *blockWordOfToken(const Token &token) const
    {
        return token.kind == TokenKind::Instruction && token.command >= 0
                   ? m_blockWordOf[static_cast<std::size_t>(token.command)]
                   : nullptr;
    }

    char codeAt(const Token &token) const { return m_program[static_cast<std::size_t>(token.position)]; }

    void error(const Token &token, std::string message, Severity severity = Severity::Error)
    {
        m_diagnostics.push_back({token.position, token.length, severity, std::move(message)});
    }

    // Reads the statement starting at token `from` of the line up to its ":" or the line's end,
    // whose index it gives.
    std::size_t read(std::size_t from)
    {
        m_open.clear();
        m_blockWords.clear();
        m_counts.clear();
        m_balanced = true;
        m_firstThen = kNoThen;
        m_hasLabel = false;
        m_leadingCommas = 0;
        m_leadingTokens = false;
        bool leading = true; // before the first Then after the statement's first word
        bool ifOrElseIfSeen = false;
        std::size_t i = from;
        for (; i < m_tokens.size(); ++i) {
            const Token &token = m_tokens[i];
            switch (token.kind) {
            case TokenKind::Colon:
                return i;
            case TokenKind::Bracket:
                bracket(from, i);
                break;
            case TokenKind::Comma:
                if (!m_open.empty())
                    ++m_open.back().commas;
                else if (leading)
                    ++m_leadingCommas;
                break;
            case TokenKind::String:
                if (token.length < 2 || m_program[static_cast<std::size_t>(token.end() - 1)] != '"')
                    error(token, "This string is not closed on its line.");
                break;
            case TokenKind::LabelName:
                m_hasLabel = true;
                [[fallthrough]];
            case TokenKind::UserName:
                if (static_cast<std::size_t>(token.length) > kLongestWord)
                    nameLength(token);
                break;
            case TokenKind::Instruction:
                if (const BlockWord *word = blockWordOfToken(token)) {
                    if (word->role == BlockWordRole::Then) {
                        if (!ifOrElseIfSeen)
                            error(token, "Then belongs at the end of an If or ElseIf line.");
                        m_firstThen = std::min(m_firstThen, i);
                        leading = leading && i == from;
                        break;
                    }
                    ifOrElseIfSeen =
                        ifOrElseIfSeen
                        || (word->kind == BlockKind::If && (word->role == BlockWordRole::Opens || word->isElseIf));
                    m_blockWords.push_back(i);
                }
                break;
            default:
                break;
            }
            m_leadingTokens = m_leadingTokens || (leading && i > from && token.kind != TokenKind::Comment);
        }
        return i;
    }

    void bracket(std::size_t from, std::size_t i)
    {
        const Token &token = m_tokens[i];
        const char c = codeAt(token);
        if (isOpeningBracket(c)) {
            const bool holdsArguments =
                c == '(' && i > from && m_tokens[i - 1].kind == TokenKind::Function && m_tokens[i - 1].command >= 0;
            m_open.push_back({i, c, holdsArguments});
            return;
        }
        if (m_open.empty()) {
            m_balanced = false;
            error(token, std::string("This ") + c + " has no opening bracket before it.");
            return;
        }
        const OpenBracket open = m_open.back();
        m_open.pop_back();
        if (closingBracketOf(open.bracket) != c) {
            m_balanced = false;
            error(token, std::string("This ") + c + " does not match the " + open.bracket + " before it.");
            return;
        }
        if (open.holdsArguments)
            countArguments(open.token - 1, i > open.token + 1 ? open.commas + 1 : 0);
    }

    void nameLength(const Token &token)
    {
        const std::string_view name = text(token);
        const std::size_t folder = name.find('\\');
        const bool tooLong = folder == std::string_view::npos
                                 ? name.size() > kLongestWord
                                 : folder > kLongestWord || name.size() - folder - 1 > kLongestWord;
        if (tooLong)
            error(token, "The name " + utf8Of(name) + " is longer than 8 characters.");
    }

    void countArguments(std::size_t token, int count)
    {
        const Command &command = m_commands[static_cast<std::size_t>(m_tokens[token].command)];
        if (command.minArguments == kAnyArgumentCount)
            return;
        if (count >= command.minArguments
            && (command.maxArguments == kAnyArgumentCount || count <= command.maxArguments))
            return;
        m_counts.push_back({token, count});
    }

    // The checks that follow the reading of a statement, in the order their findings are made.
    void statement(std::span<const Token> statement)
    {
        for (const OpenBracket &open : m_open)
            error(m_tokens[open.token], std::string("This ") + open.bracket + " is not closed in its statement.");
        blockWords(statement);
        if (statement.empty())
            return;
        const Token &first = statement.front();
        if (isWord(first, m_words.cycle) || isWord(first, m_words.exit)) {
            if (!m_blocks.insideLoop())
                error(first, std::string(text(first)) + " must be inside a For, While or Loop.");
        }
        if (isWord(first, m_words.local))
            localNames(statement);
        if (m_hasLabel)
            labels(statement);
        if (m_balanced && m_open.empty())
            argumentCounts(statement);
    }

    // An If opens a block only when Then ends its statement; a one-line If is no block word.
    void blockWords(std::span<const Token> statement)
    {
        for (const std::size_t i : m_blockWords) {
            const Token &token = m_tokens[i];
            const BlockWord &word = *blockWordOfToken(token);
            const bool thenFollows = m_firstThen != kNoThen && i < m_firstThen;
            if (word.role == BlockWordRole::Opens && word.kind == BlockKind::If && !thenFollows)
                continue;
            const std::optional<BlockKind> opened = m_blocks.take({&token, word, thenFollows});
            while (m_bodies.size() > 1 && m_bodies.back().depth > m_blocks.depth())
                closeBody();
            if (opened && isBody(*opened))
                openBody(statement);
        }
    }

    // The names between the first "(" at or after `from` and its ")", as parameters.
    NameSet parametersIn(std::span<const Token> statement, std::size_t from) const
    {
        NameSet names;
        while (from < statement.size() && !isBracket(m_program, statement[from], '('))
            ++from;
        for (std::size_t i = from + 1; i < statement.size() && !isBracket(m_program, statement[i], ')'); ++i) {
            if (statement[i].kind == TokenKind::UserName)
                names.insert(text(statement[i]));
        }
        return names;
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
            if (body.labels.contains(text(jump)))
                continue;
            const std::string name = utf8Of(text(jump));
            error(jump, "Goto " + name + " has no Lbl " + name + " to go to.");
        }
        m_bodies.pop_back();
    }

    void localNames(std::span<const Token> statement)
    {
        const Body &body = m_bodies.back();
        for (const Token &token : statement.subspan(1)) {
            if (token.kind == TokenKind::UserName && body.parameters.contains(text(token)))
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
            if (isWord(statement[i], m_words.gotoWord))
                body.jumps.push_back(name);
            else if (!body.labels.insert(text(name)))
                error(name, "The label " + utf8Of(text(name)) + " is defined twice.");
        }
    }

    void warnCount(const Token &token, int count)
    {
        const Command &command = m_commands[static_cast<std::size_t>(token.command)];
        error(token, utf8Of(text(token)) + " takes " + argumentRange(command) + ", not " + std::to_string(count) + ".",
              Severity::Warning);
    }

    void argumentCounts(std::span<const Token> statement)
    {
        for (const ArgumentCount &count : m_counts)
            warnCount(m_tokens[count.token], count.count);
        const Token &first = statement.front();
        if (first.kind != TokenKind::Instruction || first.command == m_words.define)
            return;
        const Command &command = m_commands[static_cast<std::size_t>(first.command)];
        // Block words without arguments (Else, EndIf, …) are not checked: what follows them on
        // their statement is not theirs.
        if (command.minArguments == kAnyArgumentCount || (blockWordOfToken(first) && command.minArguments == 0))
            return;
        const int count = m_leadingTokens ? m_leadingCommas + 1 : 0;
        if (count < command.minArguments || (command.maxArguments != kAnyArgumentCount && count > command.maxArguments))
            warnCount(first, count);
    }

    std::string_view m_program;
    const Instructions &m_words = instructions();
    const std::span<const Command> m_commands = commands();
    const std::span<const BlockWord *const> m_blockWordOf = blockWordsByCommand();
    std::vector<Diagnostic> m_diagnostics;
    BlockTracker m_blocks;
    std::vector<Body> m_bodies;
    NameSet m_programParameters;
    bool m_programParametersUsed = false;

    // The line being checked, and what reading its current statement found.
    std::vector<Token> m_tokens;
    std::vector<OpenBracket> m_open;
    std::vector<std::size_t> m_blockWords;
    std::vector<ArgumentCount> m_counts;
    static constexpr std::size_t kNoThen = static_cast<std::size_t>(-1);
    std::size_t m_firstThen = kNoThen;
    int m_leadingCommas = 0;
    bool m_leadingTokens = false; // the statement's first word has arguments
    bool m_balanced = true;
    bool m_hasLabel = false;
};

} // namespace

std::vector<Diagnostic> check(std::string_view program)
{
    return ProgramChecker(program).run();
}

} // namespace qarmel
