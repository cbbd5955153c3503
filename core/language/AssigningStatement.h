// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CodeClasses.h"
#include "core/language/NameRun.h"
#include "core/language/StringsAndComments.h"
#include "core/language/WordKey.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

// Reads the statement of an assigning instruction (For, Prompt, Input, …) straight from the codes,
// without the lexer: the statement's structure (strings, comments, brackets, commas, store arrows,
// its end) never depends on how its words are split, and an argument is one plain name exactly
// when its codes are a name's. Only a name the lexer might join to a sign or a folder needs it.
namespace qarmel {

// Where the variable of an assigning instruction stands among its arguments.
enum class Filled { First, Every, Last, Second };

// Whether the code after a name run can make the lexer read more than the run: a sign that joins
// a built-in name (mat▸list, cos´) or a folder mark (main\x).
inline bool mayJoinName(std::string_view text, std::size_t runEnd)
{
    return runEnd < text.size() && (joinsBuiltInName(text[runEnd]) || text[runEnd] == '\\');
}

// A name the statement assigns: a run of name codes with its whole key (see wholeNameKey). A built-in among
// them is the caller's to drop, and one joined to a sign or a folder mark the lexer's to read.
struct NameSpan {
    std::size_t start;
    std::size_t end;
    std::uint64_t key;
    bool joined;
};

// Where the text goes on after the spaces and carriage returns from `p`.
inline std::size_t skipBlanks(std::string_view text, std::size_t p)
{
    while (p < text.size() && (text[p] == ' ' || text[p] == '\r'))
        ++p;
    return p;
}

// The name from `p` on, blanks skipped, if one starts there: the word after a store arrow, or the
// first word of For's and Define's first argument, which they fill in whatever follows it.
inline std::optional<NameSpan> nameFrom(std::string_view text, std::size_t p)
{
    p = skipBlanks(text, p);
    if (p == text.size() || codeClass(text[p]) != CodeClass::Letter)
        return std::nullopt;
    const NameRun run = nameRun(text, p);
    return NameSpan{p, run.end, wholeNameKey(run, p), mayJoinName(text, run.end)};
}

namespace detail {

// The codes that shape a statement; all others are passed unread.
inline constexpr std::array<bool, kCodeCount> kStructural = [] {
    std::array<bool, kCodeCount> structural{};
    for (const char c : std::string_view("()[]{},:\n"))
        structural[static_cast<Code>(c)] = true;
    structural[kQuote] = true;
    structural[kCommentMark] = true;
    structural[kStoreArrow] = true;
    return structural;
}();

constexpr bool isSpace(char c)
{
    return c == ' ' || c == '\r';
}

// Hands each name to `onName` as it is met, so that the scan adds it straight away: the reader
// runs inline at every assigning statement.
template <typename OnName>
class StatementReader {
public:
    StatementReader(std::string_view text, std::size_t from, Filled filled, OnName &onName)
        : m_text(text), m_p(from), m_argumentStart(from), m_filled(filled), m_onName(onName)
    {
    }

    std::size_t run()
    {
        if (m_filled == Filled::First)
            nameAt(m_p);
        for (;;) {
            m_p = nextStructural(m_text, m_p);
            if (m_p == m_text.size())
                return finished();
            switch (static_cast<Code>(m_text[m_p])) {
            case ':':
                return finished();
            case '\n':
                if (m_p > 0 && isLineBreakAt(m_text, m_p - 1))
                    return finished();
                ++m_p;
                break;
            case kCommentMark:
                // The comment is one more word of the last argument and runs to the line's end.
                m_p = commentEnd(m_text, m_p);
                return finished();
            case kQuote:
                m_p = stringEnd(m_text, m_p);
                break;
            case kStoreArrow:
                nameAt(++m_p);
                break;
            case ',':
                if (m_depth == 0)
                    argumentEnded(false);
                ++m_p;
                break;
            default:
                m_depth += isOpeningBracket(m_text[m_p]) ? 1 : -1;
                ++m_p;
                break;
            }
        }
    }

private:
    // The walks take and give positions rather than move m_p, which the compiler would store at
    // every code.
    static std::size_t nextStructural(std::string_view text, std::size_t p)
    {
        while (p < text.size() && !kStructural[static_cast<Code>(text[p])])
            ++p;
        return p;
    }

    void nameAt(std::size_t p)
    {
        if (const std::optional<NameSpan> name = nameFrom(m_text, p))
            m_onName(*name);
    }

    bool fills(bool last) const
    {
        switch (m_filled) {
        case Filled::Every:
            return true;
        case Filled::Last:
            return last;
        case Filled::Second:
            return m_argument == 1;
        case Filled::First:
            break;
        }
        return false;
    }

    // An argument the instruction fills in assigns when, spaces aside, its codes are one name's.
    // Inline, with the adding of the name it finds: every assigning statement ends an argument.
    [[gnu::always_inline]] void argumentEnded(bool last)
    {
        if (fills(last)) {
            const std::size_t start = skipBlanks(m_text.substr(0, m_p), m_argumentStart);
            std::size_t end = m_p;
            while (end > start && isSpace(m_text[end - 1]))
                --end;
            if (start < end && codeClass(m_text[start]) == CodeClass::Letter) {
                const NameRun run = nameRun(m_text, start);
                if (run.end == end)
                    m_onName(NameSpan{start, end, wholeNameKey(run, start), false});
            }
        }
        ++m_argument;
        m_argumentStart = m_p + 1;
    }

    [[gnu::always_inline]] std::size_t finished()
    {
        argumentEnded(true);
        return m_p;
    }

    std::string_view m_text;
    std::size_t m_p;
    std::size_t m_argumentStart;
    Filled m_filled;
    OnName &m_onName;
    int m_depth = 0;
    std::size_t m_argument = 0;
};

} // namespace detail

// Reads the statement from `from` (just after the instruction's word) to its ':' or line break
// (the line feed of a "\r\n"; a line feed alone is a character),
// handing `onName` each NameSpan it assigns, in text order: the one its instruction fills in and
// those after store arrows. Gives where the statement ends.
template <typename OnName>
std::size_t readAssigningStatement(std::string_view text, std::size_t from, Filled filled, OnName &&onName)
{
    return detail::StatementReader<OnName>(text, from, filled, onName).run();
}

} // namespace qarmel
