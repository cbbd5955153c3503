// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/Checker.h"

#include "core/language/BlockTracker.h"
#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/DisplayName.h"
#include "core/language/LineLexer.h"
#include "core/language/NameSet.h"
#include "core/language/WordKey.h"

#include <algorithm>
#include <optional>

namespace qarmel {
namespace {

// The instructions the checker looks for, by their index in the command table.
struct Instructions {
    int cycle = commandIndexOf("Cycle");
    int exit = commandIndexOf("Exit");
    int local = commandIndexOf("Local");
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

// What a statement's reading must note of a built-in, by command index, in one look-up.
enum Role : std::uint8_t {
    kBlockWord = 1, // opens, continues or closes a block (Then aside)
    kThen = 2,
    kIfOrElseIf = 4, // a Then after it is in place
    kFunction = 8, // its arguments are counted when a "(" follows
    kJumper = 16, // the label its statement names is a jump: Goto, and a Toolbar's Item and Title
    kLbl = 32, // the label after it is defined
};

std::vector<std::uint8_t> makeRoles()
{
    const int jumpers[] = {commandIndexOf("Goto"), commandIndexOf("Item"), commandIndexOf("Title")};
    const int lbl = commandIndexOf("Lbl");
    std::vector<std::uint8_t> roles;
    for (const Command &command : commands()) {
        const int index = static_cast<int>(roles.size());
        std::uint8_t role = command.kind == CommandKind::Function ? kFunction : 0;
        if (const BlockWord *word = blockWordOfCommand(index)) {
            role |= word->role == BlockWordRole::Then ? kThen : kBlockWord;
            if (word->kind == BlockKind::If && (word->role == BlockWordRole::Opens || word->isElseIf))
                role |= kIfOrElseIf;
        }
        if (std::ranges::find(jumpers, index) != std::end(jumpers))
            role |= kJumper;
        if (index == lbl)
            role |= kLbl;
        roles.push_back(role);
    }
    return roles;
}

const std::vector<std::uint8_t> &roles()
{
    static const std::vector<std::uint8_t> byCommand = makeRoles();
    return byCommand;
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
struct Jump {
    Token label;
    Token by; // Goto, Item or Title
};

struct Body {
    std::size_t depth;
    int opener = -1; // where its Prgm or Func stands
    NameSet parameters;
    NameSet labels;
    std::vector<Token> definedLabels; // the labels' words, for a body left open
    std::vector<Jump> jumps;
};

// A token's place and built-in, copied field by field: a token the lexer has just built is a set
// of separate stores, and a copy that reads it back whole in one wide load would wait for them all
// to land. The records below are built in place (emplace_back) for the same reason.
struct Word {
    int position = 0;
    int length = 0;
    std::int16_t command = -1;

    Word() = default;
    explicit Word(const Token &token) : position(token.position), length(token.length), command(token.command) {}
    Token token(TokenKind kind) const { return {position, length, kind, command}; }
};

// A bracket still open in the statement being read, with the commas directly inside it.
struct OpenBracket {
    OpenBracket(std::size_t index, int position, char bracket, Word function)
        : index(index), position(position), bracket(bracket), function(function)
    {
    }

    std::size_t index; // in the statement
    int position;
    char bracket;
    Word function; // the function whose arguments it holds, if any (command -1 for none)
    int commas = 0;
};

// A block word of the statement, with its index there.
struct StatementWord {
    StatementWord(const Token &token, std::size_t index) : word(token), index(index) {}

    Word word;
    std::size_t index;
};

// A label after Lbl, or one jumped to by Goto or a Toolbar's Item or Title.
struct LabelWord {
    LabelWord(const Token &token, bool jump, Word by) : word(token), jump(jump), by(by) {}

    Word word;
    bool jump;
    Word by; // the word that jumps
};

// A built-in given a number of arguments outside its range, reported once its statement's
// brackets are known to pair.
struct ArgumentCount {
    Token token;
    int count;
};

// The tokens of one statement, read again for the rarer checks that need them all.
struct StatementTokens {
    std::vector<Token> &tokens;

    template <lexing::Lexed lexed>
    void add(Token token)
    {
        if (lexed == lexing::Lexed::Colon)
            m_done = true;
        else
            tokens.push_back(token);
    }

    bool done() const { return m_done; }

    bool m_done = false;
};

// Checks each token as the lexer hands it over, keeping of a statement only what its checks need,
// and reads a statement's tokens again for the few checks that need them all (Local, parameters).
class ProgramChecker {
public:
    explicit ProgramChecker(std::string_view program)
        : m_program(program), m_lexer(program), m_blocks(program, &m_diagnostics, false)
    {
    }

    std::vector<Diagnostic> run()
    {
        m_bodies.push_back({});
        for (std::size_t start = 0; start < m_program.size() || start == 0;) {
            beginStatement();
            const std::size_t feed = m_lexer.run(start, 0, *this);
            endStatement();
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

    // The lexer's sink: each token of the line, in order. Inlined into the lexer's loop, so that a
    // token stays in registers instead of being stored and loaded back at once (a wait on store
    // forwarding for every token).
    template <lexing::Lexed lexed>
    [[gnu::always_inline]] void add(Token token)
    {
        using lexing::Lexed;
        if constexpr (lexed == Lexed::Colon) {
            endStatement();
            beginStatement();
        } else {
            const std::size_t i = m_count++;
            if (i == 0)
                m_first = token;
            if constexpr (lexed == Lexed::Bracket) {
                bracket(token, i);
            } else if constexpr (lexed == Lexed::Comma) {
                if (!m_open.empty())
                    ++m_open.back().commas;
                else if (m_argumentsEnd == kNone)
                    ++m_leadingCommas;
            } else if constexpr (lexed == Lexed::String) {
                if (token.length < 2 || m_program[static_cast<std::size_t>(token.end() - 1)] != '"')
                    error(token, "This string is not closed on its line.");
            } else if constexpr (lexed == Lexed::Comment) {
                m_endsWithComment = true;
            } else if constexpr (lexed == Lexed::Name) {
                if (token.kind == TokenKind::LabelName)
                    m_labels.emplace_back(token, m_lblAt + 1 != i, m_jumper);
                if (static_cast<std::size_t>(token.length) > kLongestWord)
                    nameLength(token);
            } else if constexpr (lexed == Lexed::BuiltIn) {
                if (const std::uint8_t role = m_roles[static_cast<std::size_t>(token.command)])
                    builtIn(token, i, role);
            }
        }
    }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::string_view text(const Token &token) const { return tokenText(m_program, token); }

    char codeAt(const Token &token) const { return m_program[static_cast<std::size_t>(token.position)]; }

    // A message quoting a word of the program, built in one string: a program may repeat a
    // mistake thousands of times.
    static std::string quoting(std::string_view before, std::string_view word, std::string_view after)
    {
        std::string message;
        message.reserve(before.size() + 2 * word.size() + after.size());
        message += before;
        appendUtf8Of(message, word);
        message += after;
        return message;
    }

    void error(const Token &token, std::string message, Severity severity = Severity::Error)
    {
        m_diagnostics.push_back({token.position, token.length, severity, std::move(message)});
    }

    void beginStatement()
    {
        m_count = 0;
        m_open.clear();
        m_blockWords.clear();
        m_labels.clear();
        m_counts.clear();
        m_balanced = true;
        m_firstThen = kNone;
        m_argumentsEnd = kNone;
        m_functionAt = kNone;
        m_lblAt = kNone;
        m_jumper = Word();
        m_leadingCommas = 0;
        m_endsWithComment = false;
        m_ifOrElseIfSeen = false;
    }

    [[gnu::always_inline]] void builtIn(Token token, std::size_t i, std::uint8_t role)
    {
        if (role & kFunction) {
            m_functionAt = i;
            m_function = Word(token);
        }
        if (token.kind != TokenKind::Instruction)
            return;
        if (role & kLbl)
            m_lblAt = i;
        if (role & kJumper)
            m_jumper = Word(token);
        if (role & kThen) {
            if (!m_ifOrElseIfSeen)
                error(token, "Then belongs at the end of an If or ElseIf line.");
            m_firstThen = std::min(m_firstThen, i);
            if (i > 0)
                m_argumentsEnd = std::min(m_argumentsEnd, i);
        }
        if (role & kIfOrElseIf)
            m_ifOrElseIfSeen = true;
        if (role & kBlockWord)
            m_blockWords.emplace_back(token, i);
    }

    [[gnu::always_inline]] void bracket(Token token, std::size_t i)
    {
        const char c = codeAt(token);
        if (isOpeningBracket(c)) {
            const bool holdsArguments = c == '(' && i > 0 && m_functionAt == i - 1;
            m_open.emplace_back(i, token.position, c, holdsArguments ? m_function : Word());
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
        if (open.function.command >= 0)
            countArguments(open.function.token(TokenKind::Function), i > open.index + 1 ? open.commas + 1 : 0);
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

    bool countFits(const Command &command, int count) const
    {
        return command.minArguments == kAnyArgumentCount
               || (count >= command.minArguments
                   && (command.maxArguments == kAnyArgumentCount || count <= command.maxArguments));
    }

    void countArguments(const Token &function, int count)
    {
        if (!countFits(m_commands[static_cast<std::size_t>(function.command)], count))
            m_counts.push_back({function, count});
    }

    // The tokens of the statement read, read again. Out of line: its lexer loop would otherwise
    // weigh on every statement's checks, which rarely need it.
    [[gnu::noinline]] std::span<const Token> statementTokens()
    {
        m_statement.clear();
        StatementTokens tokens{m_statement};
        m_lexer.run(static_cast<std::size_t>(m_first.position), 0, tokens);
        return m_statement;
    }

    // The checks that follow the reading of a statement, in the order their findings are made.
    void endStatement()
    {
        if (m_firstStatement && m_count > 0 && isBracket(m_program, m_first, '('))
            m_programParameters = parametersIn(statementTokens(), 0);
        m_firstStatement = false;
        if (!m_open.empty())
            unclosedBrackets();
        if (!m_blockWords.empty())
            blockWords();
        if (m_count == 0)
            return;
        if (m_first.kind == TokenKind::Instruction)
            firstInstruction();
        if (!m_labels.empty())
            labels();
        if (m_balanced && m_open.empty())
            argumentCounts();
    }

    [[gnu::noinline]] void unclosedBrackets()
    {
        for (const OpenBracket &open : m_open)
            error(Token{open.position, 1, TokenKind::Bracket},
                  std::string("This ") + open.bracket + " is not closed in its statement.");
    }

    // The checks of a statement that begins with an instruction which needs a place (Cycle, Exit)
    // or has its names read again (Local).
    void firstInstruction()
    {
        const int command = m_first.command;
        if (command == m_words.cycle || command == m_words.exit) {
            if (!m_blocks.insideLoop(m_first.position))
                error(m_first, std::string(text(m_first)) + " must be inside a For, While or Loop.");
        }
        if (command == m_words.local)
            localNames(statementTokens());
    }

    // An If opens a block only when Then ends its statement; a one-line If is no block word.
    void blockWords()
    {
        for (const StatementWord &statementWord : m_blockWords) {
            const Token token = statementWord.word.token(TokenKind::Instruction);
            const BlockWord &word = *m_blockWordOf[static_cast<std::size_t>(token.command)];
            const bool thenFollows = m_firstThen != kNone && statementWord.index < m_firstThen;
            if (word.role == BlockWordRole::Opens && word.kind == BlockKind::If && !thenFollows)
                continue;
            const bool opens = m_blocks.take({&token, word, thenFollows});
            while (m_bodies.size() > 1 && m_bodies.back().depth > m_blocks.depth())
                closeBody();
            if (opens && isBody(word.kind))
                openBody(token.position);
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

    void openBody(int opener)
    {
        Body body{m_blocks.depth(), opener, {}, {}, {}, {}};
        if (m_count > 0 && isWord(m_first, m_words.define))
            body.parameters = parametersIn(statementTokens(), 1);
        else if (!m_programParametersUsed)
            body.parameters = m_programParameters;
        m_programParametersUsed = true;
        m_bodies.push_back(std::move(body));
    }

    void closeBody()
    {
        Body &body = m_bodies.back();
        if (m_bodies.size() > 1 && m_blocks.leftOpen(body.opener))
            return mergeLeftOpenBody();
        for (const Jump &jump : body.jumps) {
            if (body.labels.contains(text(jump.label)))
                continue;
            const std::string name = utf8Of(text(jump.label));
            const std::string_view by = m_commands[static_cast<std::size_t>(jump.by.command)].name;
            error(jump.label, std::string(by) + " " + name + " has no Lbl " + name + " to go to.");
        }
        m_bodies.pop_back();
    }

    // A Prgm or Func left open ends with the block around it: its labels and jumps were the outer
    // body's, which checks them, so that the one slip gives only its "never closed".
    void mergeLeftOpenBody()
    {
        Body body = std::move(m_bodies.back());
        m_bodies.pop_back();
        Body &outer = m_bodies.back();
        for (const Token &label : body.definedLabels) {
            if (outer.labels.insert(text(label)))
                outer.definedLabels.push_back(label);
        }
        outer.jumps.insert(outer.jumps.end(), body.jumps.begin(), body.jumps.end());
    }

    void localNames(std::span<const Token> statement)
    {
        const Body &body = m_bodies.back();
        for (const Token &token : statement.subspan(1)) {
            if (token.kind == TokenKind::UserName && body.parameters.contains(text(token)))
                error(token, utf8Of(text(token)) + " is a parameter, already local; Local need not name it.",
                      Severity::Warning);
        }
    }

    void labels()
    {
        for (const LabelWord &label : m_labels) {
            const Token name = label.word.token(TokenKind::LabelName);
            Body &body = m_bodies.back();
            // A jump to a label already defined needs no look-up when the body closes: labels are
            // only ever added, and the set's slot for it is still in cache now.
            if (label.jump) {
                if (!body.labels.contains(text(name)))
                    body.jumps.push_back({name, label.by.token(TokenKind::Instruction)});
            } else if (body.labels.insert(text(name))) {
                body.definedLabels.push_back(name);
            } else {
                error(name, quoting("The label ", text(name), " is defined twice."), Severity::Warning);
            }
        }
    }

    void warnCount(const Token &token, int count)
    {
        const Command &command = m_commands[static_cast<std::size_t>(token.command)];
        error(token, utf8Of(text(token)) + " takes " + argumentRange(command) + ", not " + std::to_string(count) + ".",
              Severity::Warning);
    }

    // Before the first Then, the statement's first word has arguments when a token other than a
    // comment follows it; only a line's last token can be a comment.
    int leadingArguments() const
    {
        const std::size_t end = m_argumentsEnd != kNone ? m_argumentsEnd : m_count - (m_endsWithComment ? 1 : 0);
        return end > 1 ? m_leadingCommas + 1 : 0;
    }

    void argumentCounts()
    {
        for (const ArgumentCount &count : m_counts)
            warnCount(count.token, count.count);
        if (m_first.kind != TokenKind::Instruction || m_first.command == m_words.define)
            return;
        const Command &command = m_commands[static_cast<std::size_t>(m_first.command)];
        // Block words without arguments (Else, EndIf, …) are not checked: what follows them on
        // their statement is not theirs.
        if (m_blockWordOf[static_cast<std::size_t>(m_first.command)] && command.minArguments == 0)
            return;
        if (const int count = leadingArguments(); !countFits(command, count))
            warnCount(m_first, count);
    }

    std::string_view m_program;
    const lexing::LineLexer<lexing::Reach::ProgramLine> m_lexer;
    const Instructions &m_words = instructions();
    const std::span<const Command> m_commands = commands();
    const std::span<const BlockWord *const> m_blockWordOf = blockWordsByCommand();
    const std::vector<std::uint8_t> &m_roles = roles();
    std::vector<Diagnostic> m_diagnostics;
    BlockTracker m_blocks;
    std::vector<Body> m_bodies;
    NameSet m_programParameters;
    bool m_programParametersUsed = false;
    bool m_firstStatement = true;
    std::vector<Token> m_statement; // a statement read again

    // What reading the current statement found.
    std::size_t m_count = 0; // its tokens so far
    Token m_first;
    std::vector<OpenBracket> m_open;
    std::vector<StatementWord> m_blockWords;
    std::vector<LabelWord> m_labels;
    std::vector<ArgumentCount> m_counts;
    std::size_t m_firstThen = kNone;
    std::size_t m_argumentsEnd = kNone; // the first Then after the first token
    std::size_t m_functionAt = kNone; // the last function name
    Word m_function;
    std::size_t m_lblAt = kNone; // the last Lbl
    Word m_jumper; // the last Goto, Item or Title
    int m_leadingCommas = 0; // outside brackets, before m_argumentsEnd
    bool m_endsWithComment = false;
    bool m_ifOrElseIfSeen = false;
    bool m_balanced = true;
};

} // namespace

std::vector<Diagnostic> check(std::string_view program)
{
    return ProgramChecker(program).run();
}

} // namespace qarmel
