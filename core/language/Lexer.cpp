#include "core/language/Lexer.h"

#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/WordKey.h"

#include <array>
#include <cstring>

namespace qarmel {
namespace {

TokenKind tokenKindOf(CommandKind kind)
{
    switch (kind) {
    case CommandKind::Instruction:
    case CommandKind::BlockWord:
        return TokenKind::Instruction;
    case CommandKind::Function:
        return TokenKind::Function;
    case CommandKind::SystemVariable:
    case CommandKind::Constant:
        return TokenKind::SystemVariable;
    case CommandKind::OperatorWord:
        return TokenKind::Operator;
    }
    return TokenKind::Unknown;
}

bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The codes other than letters that start a built-in name.
bool startsSignWord(char c)
{
    static const std::array<bool, kCodeCount> starts = [] {
        std::array<bool, kCodeCount> codes{};
        for (const Command &command : commands()) {
            if (codeClass(command.name.front()) != CodeClass::Letter)
                codes[static_cast<Code>(command.name.front())] = true;
        }
        return codes;
    }();
    return starts[static_cast<Code>(c)];
}

class LineLexer {
public:
    LineLexer(std::string_view line, int lineStart) : m_line(line), m_lineStart(lineStart) {}

    void run(std::vector<Token> &tokens)
    {
        while (m_p < m_line.size()) {
            const std::size_t start = m_p;
            const TokenKind kind = next();
            if (kind != kSpace)
                tokens.push_back(made(start, kind));
        }
    }

    Token first(std::size_t from)
    {
        m_p = from;
        while (m_p < m_line.size()) {
            const std::size_t start = m_p;
            const TokenKind kind = next();
            if (kind != kSpace)
                return made(start, kind);
        }
        return {m_lineStart + static_cast<int>(m_line.size()), 0, TokenKind::Unknown};
    }

private:
    static constexpr TokenKind kSpace = static_cast<TokenKind>(-1);

    char at(std::size_t p) const { return p < m_line.size() ? m_line[p] : '\0'; }

    Token made(std::size_t start, TokenKind kind)
    {
        if (m_labelFollows && kind == TokenKind::UserName)
            kind = TokenKind::LabelName;
        m_labelFollows = m_labelNext;
        m_labelNext = false;
        const Token token{m_lineStart + static_cast<int>(start), static_cast<int>(m_p - start), kind, m_command};
        m_command = -1;
        return token;
    }

    TokenKind next()
    {
        const char c = m_line[m_p];
        switch (codeClass(c)) {
        case CodeClass::Space:
        case CodeClass::LineBreak:
            ++m_p;
            return kSpace;
        case CodeClass::Letter:
            return word();
        case CodeClass::Digit:
            return number();
        case CodeClass::Quote:
            return string();
        case CodeClass::Comment:
            m_p = m_line.size();
            return TokenKind::Comment;
        case CodeClass::Store:
            ++m_p;
            return TokenKind::StoreArrow;
        case CodeClass::Bracket:
            ++m_p;
            return TokenKind::Bracket;
        case CodeClass::Comma:
            ++m_p;
            return TokenKind::Comma;
        case CodeClass::Colon:
            ++m_p;
            return TokenKind::Colon;
        case CodeClass::Constant:
        case CodeClass::Operator:
        case CodeClass::Other:
            break;
        }
        if (c == '.' && codeClass(at(m_p + 1)) == CodeClass::Digit)
            return number();
        if (const TokenKind kind = signWord(); kind != kSpace)
            return kind;
        ++m_p;
        switch (codeClass(c)) {
        case CodeClass::Constant:
            return TokenKind::SystemVariable;
        case CodeClass::Operator:
            return TokenKind::Operator;
        default:
            return TokenKind::Unknown;
        }
    }

    std::size_t nameRunEnd(std::size_t from) const
    {
        while (from < m_line.size() && isNameCode(m_line[from]))
            ++from;
        return from;
    }

    int builtIn(std::size_t end) const { return commandIndexOf(m_line.substr(m_p, end - m_p)); }

    TokenKind take(std::size_t end, int index)
    {
        m_p = end;
        m_command = static_cast<std::int16_t>(index);
        const Command &command = commands()[static_cast<std::size_t>(index)];
        static const int label = commandIndexOf("Lbl");
        static const int jump = commandIndexOf("Goto");
        m_labelNext = index == label || index == jump;
        return tokenKindOf(command.kind);
    }

    // A built-in name that starts with a sign: ▸Dec, √, ∫, ∂, x̅, ℯ^. Gives kSpace for none.
    TokenKind signWord()
    {
        if (!startsSignWord(m_line[m_p]))
            return kSpace;
        if (static_cast<Code>(m_line[m_p]) == kConversionArrow) {
            const std::size_t end = nameRunEnd(m_p + 1);
            if (const int command = builtIn(end); command >= 0)
                return take(end, command);
        }
        for (const std::size_t end : {m_p + 2, m_p + 1}) {
            if (end > m_line.size())
                continue;
            if (const int command = builtIn(end); command >= 0)
                return take(end, command);
        }
        return kSpace;
    }

    // A name's key is gathered while its run is read, so a plain name costs one probe.
    TokenKind word()
    {
        std::uint64_t key = 0;
        unsigned shift = 0;
        std::size_t runEnd = m_p;
        for (; runEnd < m_line.size(); ++runEnd, shift += 8) {
            const Code folded = foldedNameCode(m_line[runEnd]);
            if (folded == 0)
                break;
            if (shift < 8 * kLongestWord)
                key |= std::uint64_t{folded} << shift;
        }
        if (joinsBuiltInName(at(runEnd))) {
            const std::size_t joinedEnd = nameRunEnd(runEnd + 1);
            for (const std::size_t end : {joinedEnd, runEnd + 1}) {
                if (const int command = builtIn(end); command >= 0)
                    return take(end, command);
            }
        }
        if (runEnd - m_p <= kLongestWord) {
            if (const int command = commandIndexOfKey(key); command >= 0)
                return take(runEnd, command);
        }
        m_p = runEnd;
        if (at(m_p) == '\\' && codeClass(at(m_p + 1)) == CodeClass::Letter)
            m_p = nameRunEnd(m_p + 1);
        return TokenKind::UserName;
    }

    void digits()
    {
        while (codeClass(at(m_p)) == CodeClass::Digit)
            ++m_p;
    }

    TokenKind number()
    {
        const char base = static_cast<char>(at(m_p + 1) | 0x20);
        if (m_line[m_p] == '0' && (base == 'b' || base == 'h')) {
            std::size_t end = m_p + 2;
            while (end < m_line.size()
                   && (base == 'b' ? (m_line[end] == '0' || m_line[end] == '1') : isHexDigit(m_line[end])))
                ++end;
            if (end > m_p + 2) {
                m_p = end;
                return TokenKind::Number;
            }
        }
        digits();
        if (at(m_p) == '.') {
            ++m_p;
            digits();
        }
        if (static_cast<Code>(at(m_p)) == kExponentMark) {
            ++m_p;
            if (at(m_p) == '-' || static_cast<Code>(at(m_p)) == kNegation)
                ++m_p;
            digits();
        }
        return TokenKind::Number;
    }

    TokenKind string()
    {
        const void *close = std::memchr(m_line.data() + m_p + 1, '"', m_line.size() - m_p - 1);
        m_p = close ? static_cast<std::size_t>(static_cast<const char *>(close) - m_line.data()) + 1 : m_line.size();
        return TokenKind::String;
    }

    std::string_view m_line;
    int m_lineStart;
    std::size_t m_p = 0;
    std::int16_t m_command = -1; // the built-in the token being added names
    bool m_labelFollows = false; // the token being added names a label
    bool m_labelNext = false; // the token after the one being added names a label
};

} // namespace

LineSpan lineFrom(std::string_view text, std::size_t start)
{
    const void *feed = std::memchr(text.data() + start, '\n', text.size() - start);
    if (!feed)
        return {text.size(), text.size()};
    const std::size_t next = static_cast<std::size_t>(static_cast<const char *>(feed) - text.data()) + 1;
    const std::size_t end = next - 1 > start && text[next - 2] == '\r' ? next - 2 : next - 1;
    return {end, next};
}

void appendLineTokens(std::string_view line, int lineStart, std::vector<Token> &tokens)
{
    LineLexer(line, lineStart).run(tokens);
}

Token firstToken(std::string_view line, std::size_t from)
{
    return LineLexer(line, 0).first(from);
}

std::vector<Token> lexLine(std::string_view line)
{
    std::vector<Token> tokens;
    appendLineTokens(line, 0, tokens);
    return tokens;
}

std::vector<Token> lexProgram(std::string_view program)
{
    std::vector<Token> tokens;
    tokens.reserve(program.size() / 4);
    for (std::size_t start = 0; start < program.size();) {
        const LineSpan line = lineFrom(program, start);
        appendLineTokens(program.substr(start, line.end - start), static_cast<int>(start), tokens);
        start = line.next;
    }
    return tokens;
}

} // namespace qarmel
