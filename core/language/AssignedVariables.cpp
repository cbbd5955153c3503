// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/language/AssignedVariables.h"

#include "core/language/AssigningStatement.h"
#include "core/language/CodeClasses.h"
#include "core/language/CommandIndex.h"
#include "core/language/CommandTable.h"
#include "core/language/Lexer.h"
#include "core/language/ProgramStops.h"
#include "core/language/WordKey.h"
#include "core/language/WordKeyTable.h"
#include "core/text/FoldedCase.h"

#include <algorithm>
#include <array>
#include <optional>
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
// not read further.
constexpr std::array<std::uint64_t, std::size(kAssigningInstructions)> kAssigningKeys = [] {
    std::array<std::uint64_t, std::size(kAssigningInstructions)> keys{};
    for (std::size_t i = 0; i < keys.size(); ++i)
        keys[i] = *wordKey(kAssigningInstructions[i].name);
    return keys;
}();

// By a statement's first code: the second codes, as bits from 'a', that an assigning instruction's
// word goes on with (For, Prompt and PopUp give 'f' {o} and 'p' {r, o}). Most statements are
// passed after two look-ups.
constexpr std::array<std::uint32_t, kCodeCount> kAssigningSeconds = [] {
    std::array<std::uint32_t, kCodeCount> seconds{};
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        for (const std::uint64_t key : kAssigningKeys) {
            if (foldedNameCode(static_cast<char>(code)) == (key & 0xFF))
                seconds[code] |= std::uint32_t{1} << (((key >> 8) & 0xFF) - 'a');
        }
    }
    return seconds;
}();

// Inline, with the index's filter first: every new name is checked, and most are the user's.
bool isBuiltIn(std::uint64_t key)
{
    return detail::kCommandIndex.mayHold(key) && detail::kCommandIndex.find(key) >= 0;
}

// A guess at how many names a program assigns, to size the set of names seen and the list of
// names from the start, so that filling them rehashes and moves nothing: one new name in 32 codes
// is many, and past 4096 names growing them costs little.
constexpr std::size_t kCodesPerName = 32;
constexpr std::size_t kMostExpectedNames = 4096;

std::size_t expectedNames(std::string_view program)
{
    return std::min(program.size() / kCodesPerName, kMostExpectedNames);
}

class AssignmentScan {
public:
    explicit AssignmentScan(std::string_view program) : m_program(program), m_seenShort(expectedNames(program))
    {
        m_names.reserve(expectedNames(program));
    }

    std::vector<std::string> run()
    {
        if (m_program.empty())
            return {};
        if (opensWithBracket())
            readParameters(restOfLine(0));
        ProgramStops stops(m_program);
        stops.resumeAt(statement(0));
        for (std::size_t p = stops.next(); p < m_program.size(); p = stops.next()) {
            if (static_cast<Code>(m_program[p]) == kStoreArrow)
                storedName(p);
            else
                stops.resumeAt(statement(p + 1));
        }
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
    // seen ones too: no user name can have it, and the next store to it costs one probe. Inline:
    // it runs at every assignment.
    [[gnu::always_inline]] void addName(std::string_view name, std::uint64_t key)
    {
        if (key == 0)
            addLongName(name);
        else if (m_seenShort.insert(key) && !isBuiltIn(key))
            m_names.emplace_back(name);
    }

    // Out of line, as is addJoinedName: such names are rare, and the inline path stays short.
    [[gnu::noinline]] void addLongName(std::string_view name)
    {
        if (std::string folded = foldedCase(name); !m_longParameters.contains(folded)) {
            if (m_seenLong.insert(std::move(folded)).second)
                m_names.emplace_back(name);
        }
    }

    // A name the lexer might join to a sign or a folder is lexed.
    [[gnu::always_inline]] void addName(NameSpan span)
    {
        if (span.joined)
            addJoinedName(span.start);
        else
            addName(m_program.substr(span.start, span.end - span.start), span.key);
    }

    [[gnu::noinline]] void addJoinedName(std::size_t start)
    {
        const std::string_view line = restOfLine(start);
        add(line, firstToken(line, 0));
    }

    // The name after the store arrow at `p`, if a name follows it.
    void storedName(std::size_t p)
    {
        if (const std::optional<NameSpan> name = nameFrom(m_program, p + 1))
            addName(*name);
    }

    // The rest of the line from `p`, without its line break, for the lexer. The line's end is
    // found once per line, so that lexing many words of one endless line stays linear.
    std::string_view restOfLine(std::size_t p)
    {
        if (p < m_lineFrom || p > m_lineEnd) {
            m_lineFrom = p;
            m_lineEnd = lineFrom(m_program, p).end;
        }
        return m_program.substr(p, m_lineEnd - p);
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
        const std::uint64_t key = wholeNameKey(run, p);
        const auto known = std::find(kAssigningKeys.begin(), kAssigningKeys.end(), key);
        if (key == 0 || known == kAssigningKeys.end())
            return std::nullopt;
        if (!mayJoinName(m_program, run.end))
            return Word{kAssigningInstructions[known - kAssigningKeys.begin()].filled, run.end};
        const Token first = firstToken(restOfLine(start), 0);
        if (first.kind != TokenKind::Instruction || first.command < 0)
            return std::nullopt;
        const std::optional<Filled> filled = assigningByCommand()[static_cast<std::size_t>(first.command)];
        if (!filled)
            return std::nullopt;
        return Word{*filled, start + static_cast<std::size_t>(first.end())};
    }

    // At a statement's start: reads the statement when an assigning instruction opens it and gives
    // where the scan goes on, past the statement read or at its start. Inline: it runs at every
    // ':' and line break, and most statements are passed after two look-ups.
    [[gnu::always_inline]] std::size_t statement(std::size_t start)
    {
        const std::size_t p = skipBlanks(m_program, start);
        if (p + 1 >= m_program.size())
            return start;
        const std::uint32_t seconds = kAssigningSeconds[static_cast<Code>(m_program[p])];
        const unsigned second = foldedNameCode(m_program[p + 1]) - unsigned{'a'};
        if (second >= 26 || (seconds >> second & 1) == 0)
            return start;
        return assigningStatement(start, p);
    }

    // A statement that opens with the first two codes of an assigning instruction's word.
    [[gnu::noinline]] std::size_t assigningStatement(std::size_t start, std::size_t p)
    {
        const std::optional<Word> word = assigningWord(start, p);
        if (!word)
            return start;
        return readAssigningStatement(m_program, word->end, word->filled, [this](NameSpan span) { addName(span); });
    }

    std::string_view m_program;
    std::size_t m_lineFrom = std::string_view::npos; // restOfLine()'s last line: from here to its end
    std::size_t m_lineEnd = 0;
    WordKeySet m_seenShort; // the parameters', the assigned names' and the built-ins' met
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
