#include "pads/AssignedVariables.h"

#include "pads/FoldedCase.h"
#include "text/CharacterCodes.h"

#include <unordered_set>

namespace qarmel {
namespace {

// Besides "[", ":" and the line break, no character that can start another string, assignment
// or comment belongs to a name; so no two names overlap and the scan stays linear.
bool endsName(char c)
{
    const Code code = static_cast<Code>(c);
    return c == '[' || c == ':' || c == '\r' || c == ',' || c == '"' || code == kStoreArrow
        || code == kCommentMark;
}

// A comma right after a closing quote or brace, not opening another string or list.
bool isNameComma(std::string_view program, std::size_t p)
{
    if (program[p] != ',' || p == 0 || (program[p - 1] != '}' && program[p - 1] != '"'))
        return false;
    return p + 1 == program.size() || (program[p + 1] != '{' && program[p + 1] != '"');
}

std::string_view withoutSurroundingSpaces(std::string_view s)
{
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Fed every character in turn, tells whether it is program code rather than part of a quoted
// string or of a comment; both end with their line.
class CodeFilter {
public:
    bool isCode(char c)
    {
        if (c == '\r') {
            m_inString = m_inComment = false;
            return true;
        }
        if (m_inComment)
            return false;
        if (c == '"') {
            m_inString = !m_inString;
            return false;
        }
        if (!m_inString && static_cast<Code>(c) == kCommentMark)
            m_inComment = true;
        return !m_inString && !m_inComment;
    }

private:
    bool m_inString = false;
    bool m_inComment = false;
};

class NameCollector {
public:
    explicit NameCollector(std::string_view program) : m_program(program) {}

    // The name that starts right after position p.
    void addNameAfter(std::size_t p)
    {
        std::size_t end = p + 1;
        while (end < m_program.size() && !endsName(m_program[end]))
            ++end;
        const std::string_view name = withoutSurroundingSpaces(m_program.substr(p + 1, end - p - 1));
        if (!name.empty() && m_seen.insert(foldedCase(name)).second)
            m_names.emplace_back(name);
    }

    std::vector<std::string> takeNames() { return std::move(m_names); }

private:
    std::string_view m_program;
    std::unordered_set<std::string> m_seen;
    std::vector<std::string> m_names;
};

} // namespace

std::vector<std::string> assignedVariables(std::string_view program)
{
    NameCollector collector(program);
    CodeFilter filter;
    for (std::size_t p = 0; p < program.size(); ++p) {
        const bool assigns = static_cast<Code>(program[p]) == kStoreArrow || isNameComma(program, p);
        if (filter.isCode(program[p]) && assigns)
            collector.addNameAfter(p);
    }
    return collector.takeNames();
}

} // namespace qarmel
