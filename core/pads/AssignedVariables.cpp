#include "core/pads/AssignedVariables.h"

#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/Lexer.h"
#include "core/language/WordKey.h"
#include "core/pads/AssigningStatement.h"
#include "core/pads/CodeSearch.h"
#include "core/pads/NameKeySet.h"
#include "core/text/FoldedCase.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>
#include <span>
#include <unordered_set>

namespace qarmel {
namespace {

struct AssigningInstruction {
    std::string_view name;
    Filled filled;
};

constexpr AssigningInstruction kAssigningInstructions[] = {
    {"For", Filled::First},     {"Define", Filled::First}, {"Prompt", Filled::Every},  {"Input", Filled::Last},
    {"InputStr", Filled::Last}, {"PopUp", Filled::Last},   {"DropDown", Filled::Last}, {"Request", Filled::Second},
};

// By command index: how the instruction assigns, if it does.
const std::vector<std::optional<Filled>> &assigningByCommand()
{
    static const std::vector<std::optional<Filled>> table = [] {
        std::vector<std::optional<Filled>> filled(commands().size());
        for (const AssigningInstruction &instruction : kAssigningInstructions)
            filled[static_cast<std::size_t>(commandIndexOf(instruction.name))] = instruction.filled;
        return filled;
    }();
    return table;
}

// The word keys of the assigning instructions: a statement whose first word has another key is
// not lexed at all.
constexpr std::array<std::uint64_t, std::size(kAssigningInstructions)> kAssigningKeys = [] {
    std::array<std::uint64_t, std::size(kAssigningInstructions)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = *wordKey(kAssigningInstructions[i].name);
    return keys;
}();

// The codes an assigning instruction's word starts with: any other statement is passed after one
// look-up.
constexpr std::array<bool, kCodeCount> kAssigningStarts = [] {
    std::array<bool, kCodeCount> starts{};
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        for (const std::uint64_t key : kAssigningKeys)
            starts[code] = starts[code] || foldedNameCode(static_cast<char>(code)) == (key & 0xFF);
    }
    return starts;
}();

class AssignmentScan {
public:
    explicit AssignmentScan(std::string_view program) : m_program(program) {}

    std::vector<std::string> run()
    {
        if (m_program.empty())
            return {};
        if (opensWithBracket())
            readParameters(line());
        for (std::size_t p = statement(0); p < m_program.size();)
            p = afterStop(findFirstOf<'"', kCommentMark, kStoreArrow, ':', '\n'>(m_program, p));
        return std::vector<std::string>(m_names.begin(), m_names.end());
    }

private:
    // Whether the first line opens with a bracket, as a program's parameter list does: only then
    // is that line lexed, however long it is.
    bool opensWithBracket() const
    {
        const std::size_t first = m_program.find_first_not_of(" \r");
        return first != std::string_view::npos && m_program[first] == '(';
    }

    // The names on the first line count as seen from the start, so that no assignment adds them.
    void readParameters(std::string_view line)
    {
        const std::vector<Token> tokens = lexLine(line);
        for (const Token &token : tokens) {
            if (token.kind != TokenKind::UserName)
                continue;
            const std::string_view name = text(line, token);
            if (const std::optional<std::uint64_t> key = wordKey(name))
                m_seenShort.insert(*key);
            else
                m_longParameters.insert(foldedCase(name));
        }
    }

    static std::string_view text(std::string_view line, const Token &token)
    {
        return line.substr(static_cast<std::size_t>(token.position), static_cast<std::size_t>(token.length));
    }

    void add(std::string_view line, const Token &token)
    {
        if (token.kind != TokenKind::UserName)
            return;
        const std::string_view name = text(line, token);
        if (name.find('\\') == std::string_view::npos)
            addName(name, wordKey(name).value_or(0));
    }

    // Adds a name read as one word unless it is a built-in. Names of up to 8 codes fold into their
    // key (0 for longer ones, not valid, which keep their folded text). A built-in's key joins the
    // seen ones too: no user name can have it, and the next store to it costs one probe.
    void addName(std::string_view name, std::uint64_t key)
    {
        if (key != 0) {
            if (m_seenShort.insert(key) && commandIndexOfKey(key) < 0)
                m_names.emplace_back(name);
        } else if (std::string folded = foldedCase(name); !m_longParameters.contains(folded)) {
            if (m_seenLong.insert(std::move(folded)).second)
                m_names.emplace_back(name);
        }
    }

    void addName(NameSpan span)
    {
        const std::string_view name = m_program.substr(span.start, span.end - span.start);
        addName(name, wordKey(name).value_or(0));
    }

    // The name after the store arrow at `p`; gives where the scan goes on. A name the lexer might
    // join to a sign or a folder is lexed.
    std::size_t storedName(std::size_t p)
    {
        std::size_t start = p + 1;
        while (start < m_program.size() && (m_program[start] == ' ' || m_program[start] == '\r'))
            ++start;
        if (start == m_program.size() || codeClass(m_program[start]) != CodeClass::Letter)
            return start;
        const NameRun run = nameRun(m_program, start);
        if (mayJoinName(m_program, run.end)) {
            add(line(), firstToken(line(), inLine(start)));
            return start;
        }
        addName(m_program.substr(start, run.end - start), run.key);
        return run.end;
    }

    // The current line without its line break, found once per line and only when a statement on
    // it is lexed.
    std::string_view line()
    {
        if (m_lineEnd == std::string_view::npos)
            m_lineEnd = lineFrom(m_program, m_lineStart).end;
        return m_program.substr(m_lineStart, m_lineEnd - m_lineStart);
    }

    std::size_t inLine(std::size_t p) const { return p - m_lineStart; }

    // Reads what the stop at `p` starts and gives where the scan goes on.
    std::size_t afterStop(std::size_t p)
    {
        if (p == m_program.size())
            return p;
        switch (static_cast<Code>(m_program[p])) {
        case '"':
            return afterString(p + 1);
        case kCommentMark:
            return std::min(m_program.find('\n', p), m_program.size());
        case kStoreArrow:
            return storedName(p);
        case ':':
            return statement(p + 1);
        default:
            m_lineStart = p + 1;
            m_lineEnd = std::string_view::npos;
            return statement(p + 1);
        }
    }

    // Past the closing quote, or at the line break of a string left open.
    std::size_t afterString(std::size_t p) const
    {
        p = findFirstOf<'"', '\n'>(m_program, p);
        return p < m_program.size() && m_program[p] == '"' ? p + 1 : p;
    }

    // An assigning instruction opening a statement: how it assigns and where its word ends.
    struct Word {
        Filled filled;
        std::size_t end;
    };

    // The assigning instruction the statement from `start` opens with its word at `p`. Only a word
    // folding to an assigning name can be one; the lexer decides only when a sign or a folder mark
    // follows the word.
    std::optional<Word> assigningWord(std::size_t start, std::size_t p)
    {
        const NameRun run = nameRun(m_program, p);
        const auto known = std::find(kAssigningKeys.begin(), kAssigningKeys.end(), run.key);
        if (run.key == 0 || known == kAssigningKeys.end())
            return std::nullopt;
        if (!mayJoinName(m_program, run.end))
            return Word{kAssigningInstructions[known - kAssigningKeys.begin()].filled, run.end};
        const Token first = firstToken(line(), inLine(start));
        if (first.kind != TokenKind::Instruction || first.command < 0)
            return std::nullopt;
        const std::optional<Filled> filled = assigningByCommand()[static_cast<std::size_t>(first.command)];
        if (!filled)
            return std::nullopt;
        return Word{*filled, m_lineStart + static_cast<std::size_t>(first.end())};
    }

    // At a statement's start: reads the statement when an assigning instruction opens it and gives
    // where the scan goes on.
    std::size_t statement(std::size_t start)
    {
        std::size_t p = start;
        while (p < m_program.size() && (m_program[p] == ' ' || m_program[p] == '\r'))
            ++p;
        if (p == m_program.size() || !kAssigningStarts[static_cast<Code>(m_program[p])])
            return p;
        const std::optional<Word> word = assigningWord(start, p);
        if (!word)
            return p;
        m_spans.clear();
        if (const std::optional<std::size_t> end =
                readAssigningStatement(m_program, word->end, word->filled, m_spans)) {
            for (const NameSpan span : m_spans)
                addName(span);
            return *end;
        }
        return lexedStatement(*word);
    }

    // An assigning statement whose names only the lexer can read.
    std::size_t lexedStatement(Word word)
    {
        const std::string_view text = line();
        m_tokens.clear();
        appendLineTokens(text.substr(inLine(word.end)), static_cast<int>(inLine(word.end)), m_tokens);
        std::size_t end = 0;
        while (end < m_tokens.size() && m_tokens[end].kind != TokenKind::Colon)
            ++end;
        assignments(text, std::span<const Token>(m_tokens.data(), end), word.filled);
        return m_lineStart + (end < m_tokens.size() ? static_cast<std::size_t>(m_tokens[end].position) : text.size());
    }

    // Adds the names a statement assigns, in text order.
    void assignments(std::string_view line, std::span<const Token> tokens, Filled filled)
    {
        std::vector<const Token *> &assigned = m_assigned;
        std::vector<std::span<const Token>> &arguments = m_arguments;
        assigned.clear();
        arguments.clear();
        int depth = 0;
        std::size_t first = 0;
        for (std::size_t i = 0; i <= tokens.size(); ++i) {
            if (i < tokens.size() && tokens[i].kind == TokenKind::StoreArrow && i + 1 < tokens.size())
                assigned.push_back(&tokens[i + 1]);
            if (i < tokens.size() && tokens[i].kind == TokenKind::Bracket)
                depth += std::strchr("([{", line[static_cast<std::size_t>(tokens[i].position)]) ? 1 : -1;
            if (i == tokens.size() || (tokens[i].kind == TokenKind::Comma && depth == 0)) {
                arguments.push_back(tokens.subspan(first, i - first));
                first = i + 1;
            }
        }
        const auto name = [&](std::size_t index) {
            if (index < arguments.size() && !arguments[index].empty()
                && (arguments[index].size() == 1 || filled == Filled::First))
                assigned.push_back(&arguments[index].front());
        };
        switch (filled) {
        case Filled::First:
            name(0);
            break;
        case Filled::Every:
            for (std::size_t i = 0; i < arguments.size(); ++i)
                name(i);
            break;
        case Filled::Last:
            name(arguments.size() - 1);
            break;
        case Filled::Second:
            name(1);
            break;
        }
        std::sort(assigned.begin(), assigned.end(),
                  [](const Token *a, const Token *b) { return a->position < b->position; });
        for (const Token *token : assigned)
            add(line, *token);
    }

    std::string_view m_program;
    std::size_t m_lineStart = 0;
    std::size_t m_lineEnd = std::string_view::npos; // npos until line() finds it
    std::vector<NameSpan> m_spans;
    std::vector<Token> m_tokens;
    std::vector<const Token *> m_assigned;
    std::vector<std::span<const Token>> m_arguments;
    NameKeySet m_seenShort; // the parameters', the assigned names' and the built-ins' met
    std::unordered_set<std::string> m_seenLong;
    std::unordered_set<std::string> m_longParameters;
    std::vector<std::string_view> m_names; // into the program, made strings once at the end
};

} // namespace

std::vector<std::string> assignedVariables(std::string_view program)
{
    return AssignmentScan(program).run();
}

} // namespace qarmel
