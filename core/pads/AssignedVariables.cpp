#include "core/pads/AssignedVariables.h"

#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/Lexer.h"
#include "core/language/WordKey.h"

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
    {"For", Filled::First},       {"Define", Filled::First},  {"Prompt", Filled::Every},
    {"Input", Filled::Last},      {"InputStr", Filled::Last}, {"PopUp", Filled::Last},
    {"DropDown", Filled::Last},   {"Request", Filled::Second},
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
    for (const Code code : {Code{'"'}, kCommentMark, kStoreArrow, Code{':'}})
        stops[code] = true;
    return stops;
}();

class AssignmentScan {
public:
    explicit AssignmentScan(std::string_view program) : m_program(program) {}

    std::vector<std::string> run()
    {
        for (std::size_t start = 0; start < m_program.size();) {
            const LineSpan span = lineFrom(m_program, start);
            const std::string_view line = m_program.substr(start, span.end - start);
            if (start == 0)
                readParameters(line);
            scanLine(line);
            start = span.next;
        }
        return std::move(m_names);
    }

private:
    void readParameters(std::string_view line)
    {
        const std::vector<Token> tokens = lexLine(line);
        if (tokens.empty() || line[static_cast<std::size_t>(tokens.front().position)] != '(')
            return;
        for (const Token &token : tokens) {
            if (token.kind == TokenKind::UserName)
                m_parameters.insert(keyOf(text(line, token)));
        }
    }

    static std::string_view text(std::string_view line, const Token &token)
    {
        return line.substr(static_cast<std::size_t>(token.position), static_cast<std::size_t>(token.length));
    }

    static std::string keyOf(std::string_view name)
    {
        std::string key(name);
        for (char &c : key)
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        return key;
    }

    void add(std::string_view line, const Token &token)
    {
        if (token.kind != TokenKind::UserName)
            return;
        const std::string_view name = text(line, token);
        if (name.find('\\') != std::string_view::npos)
            return;
        // Names of up to 8 codes fold into a number; longer ones (not valid) keep their folded text.
        const std::optional<std::uint64_t> shortKey = wordKey(name);
        const bool fresh = shortKey ? m_seenShort.insert(*shortKey).second : m_seenLong.insert(keyOf(name)).second;
        if (fresh && !m_parameters.contains(keyOf(name)))
            m_names.emplace_back(name);
    }

    // Jumps from stop to stop; a statement is read token by token only when an instruction that
    // assigns starts it.
    void scanLine(std::string_view line)
    {
        std::size_t p = statement(line, 0);
        while (p < line.size()) {
            while (p < line.size() && !kStops[static_cast<Code>(line[p])])
                ++p;
            if (p == line.size())
                return;
            const Code code = static_cast<Code>(line[p]);
            if (code == '"') {
                const void *close = std::memchr(line.data() + p + 1, '"', line.size() - p - 1);
                p = close ? static_cast<std::size_t>(static_cast<const char *>(close) - line.data()) + 1 : line.size();
            } else if (code == kCommentMark) {
                return;
            } else if (code == kStoreArrow) {
                add(line, firstToken(line, p + 1));
                ++p;
            } else {
                p = statement(line, p + 1);
            }
        }
    }

    // At a statement's start: reads the statement when an assigning instruction opens it and gives
    // where the scan goes on.
    std::size_t statement(std::string_view line, std::size_t start)
    {
        const Token first = firstToken(line, start);
        if (first.kind != TokenKind::Instruction || first.command < 0)
            return start;
        const std::optional<Filled> filled = assigningByCommand()[static_cast<std::size_t>(first.command)];
        if (!filled)
            return start;
        m_tokens.clear();
        appendLineTokens(line.substr(static_cast<std::size_t>(first.end())), first.end(), m_tokens);
        std::size_t end = 0;
        while (end < m_tokens.size() && m_tokens[end].kind != TokenKind::Colon)
            ++end;
        assignments(line, std::span<const Token>(m_tokens.data(), end), *filled);
        return end < m_tokens.size() ? static_cast<std::size_t>(m_tokens[end].position) : line.size();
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
    std::vector<Token> m_tokens;
    std::vector<const Token *> m_assigned;
    std::vector<std::span<const Token>> m_arguments;
    std::unordered_set<std::uint64_t> m_seenShort;
    std::unordered_set<std::string> m_seenLong;
    std::unordered_set<std::string> m_parameters;
    std::vector<std::string> m_names;
};

} // namespace

std::vector<std::string> assignedVariables(std::string_view program)
{
    return AssignmentScan(program).run();
}

} // namespace qarmel
