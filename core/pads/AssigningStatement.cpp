#include "core/pads/AssigningStatement.h"

#include "core/pads/CodeSearch.h"

#include <algorithm>

namespace qarmel {
namespace {

class StatementReader {
public:
    StatementReader(std::string_view text, std::size_t from, Filled filled, std::vector<NameSpan> &names)
        : m_text(text), m_p(from), m_filled(filled), m_names(names)
    {
    }

    std::optional<std::size_t> run()
    {
        while (m_p < m_text.size()) {
            const char c = m_text[m_p];
            switch (codeClass(c)) {
            case CodeClass::Space:
                ++m_p;
                break;
            case CodeClass::LineBreak:
                if (c == '\n')
                    return finished();
                ++m_p;
                break;
            case CodeClass::Colon:
                return finished();
            case CodeClass::Comment:
                // The comment is one more word of the argument and runs to the line's end.
                otherWord();
                m_p = std::min(m_text.find('\n', m_p), m_text.size());
                return finished();
            case CodeClass::Quote:
                otherWord();
                m_p = findFirstOf<'"', '\n'>(m_text, m_p + 1);
                m_p += m_p < m_text.size() && m_text[m_p] == '"';
                break;
            case CodeClass::Letter:
                if (!name())
                    return std::nullopt;
                break;
            case CodeClass::Store:
                otherWord();
                if (!storedName(++m_p))
                    return std::nullopt;
                break;
            case CodeClass::Bracket:
                otherWord();
                m_depth += isOpeningBracket(c) ? 1 : -1;
                ++m_p;
                break;
            case CodeClass::Comma:
                if (m_depth == 0)
                    nextArgument();
                else
                    otherWord();
                ++m_p;
                break;
            default:
                // A number, sign or built-in sign word: none spans a code the statement's
                // structure rests on, so it is read as one code at a time.
                otherWord();
                ++m_p;
                break;
            }
        }
        return finished();
    }

private:
    // What the current argument holds so far.
    enum class Shape { Empty, Name, More };

    void otherWord() { m_shape = Shape::More; }

    // A name run: the first word of its argument is remembered, since it may be what the
    // instruction fills in.
    bool name()
    {
        const std::size_t start = m_p;
        m_p = nameRun(m_text, start).end;
        if (m_shape != Shape::Empty) {
            m_shape = Shape::More;
            return true;
        }
        if (m_filled == Filled::First && m_argument == 0) {
            if (mayJoinName(m_text, m_p))
                return false;
            m_names.push_back({start, m_p});
            m_shape = Shape::More;
            return true;
        }
        // A sign or folder mark joined to the name follows as one more word of the argument.
        m_shape = Shape::Name;
        m_single = {start, m_p};
        return true;
    }

    // The word after a store arrow: noted here, read as a word of the argument by the main loop.
    bool storedName(std::size_t p)
    {
        while (p < m_text.size() && (m_text[p] == ' ' || m_text[p] == '\r'))
            ++p;
        if (p == m_text.size() || codeClass(m_text[p]) != CodeClass::Letter)
            return true;
        const std::size_t end = nameRun(m_text, p).end;
        if (mayJoinName(m_text, end))
            return false;
        m_names.push_back({p, end});
        return true;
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

    void argumentEnded(bool last)
    {
        if (m_shape == Shape::Name && fills(last))
            m_names.push_back(m_single);
    }

    void nextArgument()
    {
        argumentEnded(false);
        ++m_argument;
        m_shape = Shape::Empty;
    }

    std::size_t finished()
    {
        argumentEnded(true);
        return m_p;
    }

    std::string_view m_text;
    std::size_t m_p;
    Filled m_filled;
    std::vector<NameSpan> &m_names;
    int m_depth = 0;
    std::size_t m_argument = 0;
    Shape m_shape = Shape::Empty;
    NameSpan m_single{};
};

} // namespace

std::optional<std::size_t> readAssigningStatement(std::string_view text, std::size_t from, Filled filled,
                                                  std::vector<NameSpan> &names)
{
    return StatementReader(text, from, filled, names).run();
}

} // namespace qarmel
