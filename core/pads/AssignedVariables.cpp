#include "core/pads/AssignedVariables.h"

#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/Lexer.h"
#include "core/language/WordKey.h"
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

// Where the variable of an assigning instruction stands among its arguments.
enum class Filled { First, Every, Last, Second };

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

// The codes the scan stops at; everything else between them is skipped unread.
constexpr std::array<bool, kCodeCount> kStops = [] {
    std::array<bool, kCodeCount> stops{};
    for (const Code code : {Code{'"'}, kCommentMark, kStoreArrow, Code{':'}, Code{'\n'}})
        stops[code] = true;
    return stops;
}();

// The word keys of the assigning instructions: a statement whose first word has another key is
// not lexed at all.
constexpr std::array<std::uint64_t, std::size(kAssigningInstructions)> kAssigningKeys = [] {
    std::array<std::uint64_t, std::size(kAssigningInstructions)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = *wordKey(kAssigningInstructions[i].name);
    return keys;
}();

class AssignmentScan {
public:
    explicit AssignmentScan(std::string_view program) : m_program(program) {}

    std::vector<std::string> run()
    {
        if (m_program.empty())
            return {};
        readParameters(line());
        for (std::size_t p = statement(0); p < m_program.size();)
            p = afterStop(nextStop(p));
        return std::move(m_names);
    }

private:
    void readParameters(std::string_view line)
    {
        const std::vector<Token> tokens = lexLine(line);
        if (tokens.empty() || line[static_cast<std::size_t>(tokens.front().position)] != '(')
            return;
        for (const Token &token : tokens) {
            if (token.kind != TokenKind::UserName)
                continue;
            const std::string_view name = text(line, token);
            if (const std::optional<std::uint64_t> key = wordKey(name))
                m_shortParameters.insert(*key);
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
        if (name.find('\\') != std::string_view::npos)
            return;
        // Names of up to 8 codes fold into a number; longer ones (not valid) keep their folded text.
        if (const std::optional<std::uint64_t> key = wordKey(name)) {
            addShort(name, *key);
        } else if (std::string folded = foldedCase(name); !m_longParameters.contains(folded)) {
            if (m_seenLong.insert(std::move(folded)).second)
                m_names.emplace_back(name);
        }
    }

    void addShort(std::string_view name, std::uint64_t key)
    {
        if (m_seenShort.insert(key) && !m_shortParameters.contains(key))
            m_names.emplace_back(name);
    }

    // The name after the store arrow at `p`. A plain name of up to 8 codes that is no built-in, the
    // common case, is taken here without the lexer; anything else is lexed.
    void storedName(std::size_t p)
    {
        std::size_t start = p + 1;
        while (start < m_program.size() && (m_program[start] == ' ' || m_program[start] == '\r'))
            ++start;
        std::size_t end = start;
        while (end < m_program.size() && isNameCode(m_program[end]))
            ++end;
        const bool plain =
            end > start && codeClass(m_program[start]) == CodeClass::Letter && end - start <= kLongestWord
            && (end == m_program.size() || (!joinsBuiltInName(m_program[end]) && m_program[end] != '\\'));
        const std::string_view name = m_program.substr(start, end - start);
        if (const std::uint64_t key = plain ? *wordKey(name) : 0; key != 0 && commandIndexOfKey(key) < 0)
            addShort(name, key);
        else
            add(line(), firstToken(line(), inLine(p + 1)));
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

    std::size_t nextStop(std::size_t p) const
    {
        while (p < m_program.size() && !kStops[static_cast<Code>(m_program[p])])
            ++p;
        return p;
    }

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
            storedName(p);
            return p + 1;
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
        while (p < m_program.size() && m_program[p] != '"' && m_program[p] != '\n')
            ++p;
        return p < m_program.size() && m_program[p] == '"' ? p + 1 : p;
    }

    // The assigning instruction the statement from `start` opens with its word at `p`: its command
    // index and where it ends. Only a word folding to an assigning name can be one; the lexer
    // decides only when a sign or a folder mark follows the word.
    struct Word {
        int command;
        std::size_t end;
    };
    std::optional<Word> assigningWord(std::size_t start, std::size_t p)
    {
        std::uint64_t key = 0;
        std::size_t end = p;
        for (unsigned shift = 0; end < m_program.size(); ++end, shift += 8) {
            const Code folded = foldedNameCode(m_program[end]);
            if (folded == 0)
                break;
            if (shift == 8 * kLongestWord)
                return std::nullopt;
            key |= std::uint64_t{folded} << shift;
        }
        if (std::find(kAssigningKeys.begin(), kAssigningKeys.end(), key) == kAssigningKeys.end())
            return std::nullopt;
        if (end == m_program.size() || (!joinsBuiltInName(m_program[end]) && m_program[end] != '\\'))
            return Word{commandIndexOfKey(key), end};
        const Token first = firstToken(line(), inLine(start));
        if (first.kind != TokenKind::Instruction || first.command < 0)
            return std::nullopt;
        return Word{first.command, m_lineStart + static_cast<std::size_t>(first.end())};
    }

    // At a statement's start: reads the statement when an assigning instruction opens it and gives
    // where the scan goes on.
    std::size_t statement(std::size_t start)
    {
        std::size_t p = start;
        while (p < m_program.size() && (m_program[p] == ' ' || m_program[p] == '\r'))
            ++p;
        const std::optional<Word> word = assigningWord(start, p);
        if (!word)
            return start;
        const std::optional<Filled> filled = assigningByCommand()[static_cast<std::size_t>(word->command)];
        if (!filled)
            return start;
        const std::string_view text = line();
        m_tokens.clear();
        appendLineTokens(text.substr(inLine(word->end)), static_cast<int>(inLine(word->end)), m_tokens);
        std::size_t end = 0;
        while (end < m_tokens.size() && m_tokens[end].kind != TokenKind::Colon)
            ++end;
        assignments(text, std::span<const Token>(m_tokens.data(), end), *filled);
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
    std::vector<Token> m_tokens;
    std::vector<const Token *> m_assigned;
    std::vector<std::span<const Token>> m_arguments;
    NameKeySet m_seenShort;
    std::unordered_set<std::string> m_seenLong;
    NameKeySet m_shortParameters;
    std::unordered_set<std::string> m_longParameters;
    std::vector<std::string> m_names;
};

} // namespace

std::vector<std::string> assignedVariables(std::string_view program)
{
    return AssignmentScan(program).run();
}

} // namespace qarmel
