/*
 * Reads an assigning instruction's statement code by code, from just after the instruction's word
 * to its ':', line break, comment or the text's end, and appends the names it assigns.
 * StatementReader passes every code outside kStructural unread. It counts bracket depth so that
 * only commas outside brackets end an argument. When an argument ends, it checks whether the
 * instruction fills that argument and whether the argument is exactly one name run. Names after
 * store arrows, and the first word for Filled::First, come from nameFrom, so they may be marked
 * joined.
 */
#include "core/pads/AssigningStatement.h"

#include <algorithm>
#include <array>

namespace qarmel {
namespace {

// The codes that shape a statement; all others are passed unread.
constexpr std::array<bool, kCodeCount> kStructural = [] {
    // Built at compile time and indexed by a code cast to Code, so any code has an entry.
    std::array<bool, kCodeCount> structural{};
    for (const char c : std::string_view("\"()[]{},:\n"))
        structural[static_cast<Code>(c)] = true;
    structural[kCommentMark] = true;
    structural[kStoreArrow] = true;
    return structural;
}();

// The same two codes skipBlanks passes, so trimming an argument's right end mirrors skipping
// blanks on its left.
constexpr bool isSpace(char c)
{
    return c == ' ' || c == '\r';
}

class StatementReader {
public:
    // m_argumentStart begins at `from`, so the first argument runs from just after the
    // instruction's word.
    StatementReader(std::string_view text, std::size_t from, Filled filled, std::vector<NameSpan> &names)
        : m_text(text), m_p(from), m_argumentStart(from), m_filled(filled), m_names(names)
    {
    }

    std::size_t run()
    {
        // For's and Define's first word is assigned whatever follows it, so it is read here and
        // fills() never claims it at the argument's end.
        if (m_filled == Filled::First)
            nameAt(m_p);
        for (;;) {
            while (m_p < m_text.size() && !kStructural[static_cast<Code>(m_text[m_p])])
                ++m_p;
            // Running out of text ends the statement as a line break would.
            if (m_p == m_text.size())
                return finished();
            switch (static_cast<Code>(m_text[m_p])) {
            case ':':
            case '\n':
                return finished();
            case kCommentMark:
                // The comment is one more word of the last argument and runs to the line's end.
                m_p = std::min(m_text.find('\n', m_p), m_text.size());
                return finished();
            case '"':
                // Commas, brackets and arrows inside a string must not count, so the string is
                // passed whole.
                afterString();
                break;
            case kStoreArrow:
                // The pre-increment steps past the arrow; the name's own codes are then passed as
                // plain codes on the next turn.
                nameAt(++m_p);
                break;
            case ',':
                // In "Prompt a,f(b,c)" the comma inside f( ) comes at depth 1, so only the first
                // comma splits an argument.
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
    // Past the closing quote, or at the line break of a string left open.
    void afterString()
    {
        ++m_p;
        while (m_p < m_text.size() && m_text[m_p] != '"' && m_text[m_p] != '\n')
            ++m_p;
        // Adds one only when the scan stopped on a closing quote; at a line break the position
        // stays there, so run() sees '\n' and ends the statement.
        m_p += m_p < m_text.size() && m_text[m_p] == '"';
    }

    void nameAt(std::size_t p)
    {
        if (const std::optional<NameSpan> name = nameFrom(m_text, p))
            m_names.push_back(*name);
    }

    // Whether the argument just ended is one the instruction fills; Second means the argument with
    // index 1.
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
    void argumentEnded(bool last)
    {
        if (fills(last)) {
            // Skipping blanks within substr(0, m_p) stops the skip at the argument's end, so an
            // argument of only spaces gives start == end.
            const std::size_t start = skipBlanks(m_text.substr(0, m_p), m_argumentStart);
            std::size_t end = m_p;
            while (end > start && isSpace(m_text[end - 1]))
                --end;
            if (start < end && codeClass(m_text[start]) == CodeClass::Letter) {
                const NameRun run = nameRun(m_text, start);
                // For "x " the run stops at x's end, which equals the trimmed end, so x is taken;
                // for "x+1" the run stops at '+', so nothing is.
                if (run.end == end)
                    m_names.push_back({start, end, run.key, false});
            }
        }
        // Counted for every argument, filled or not, so Filled::Second checks the position among
        // all arguments.
        ++m_argument;
        m_argumentStart = m_p + 1;
    }

    std::size_t finished()
    {
        // The last argument has no comma after it, so it ends here with last set.
        argumentEnded(true);
        return m_p;
    }

    std::string_view m_text;
    std::size_t m_p;
    std::size_t m_argumentStart;
    Filled m_filled;
    std::vector<NameSpan> &m_names;
    // Raised by opening brackets and lowered by closing ones; commas count only at zero.
    int m_depth = 0;
    std::size_t m_argument = 0;
};

} // namespace

// A fresh reader per call, so no state carries over between statements.
std::size_t readAssigningStatement(std::string_view text, std::size_t from, Filled filled, std::vector<NameSpan> &names)
{
    return StatementReader(text, from, filled, names).run();
}

} // namespace qarmel
