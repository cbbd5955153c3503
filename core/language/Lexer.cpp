#include "core/language/Lexer.h"

#include "core/language/CodeClasses.h"
#include "core/language/CommandTable.h"
#include "core/language/WordKey.h"

#include <array>
#include <bit>
#include <cstring>
#include <vector>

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

// How a token starting with a code is read: one look-up picks the path of a whole token.
enum class Start : std::uint8_t {
    Blank, // a space, or a carriage return
    LineFeed,
    Name,
    Number,
    Dot, // a number when a digit follows, else an operator
    String,
    Comment,
    SignWord, // may begin a built-in written with a sign (▸Dec, √, ∫); else a one-code token
    Single, // always a one-code token
};

// What the lexer knows of each code and of each built-in, built once from the command table.
struct LexTables {
    std::array<Start, kCodeCount> starts{};
    std::array<TokenKind, kCodeCount> singleKinds{}; // the kind of a one-code token
    std::vector<TokenKind> commandKinds; // by index in commands()
    int label = commandIndexOf("Lbl");
    int jump = commandIndexOf("Goto");

    LexTables()
    {
        for (std::size_t code = 0; code < kCodeCount; ++code)
            classify(static_cast<char>(code));
        for (const Command &command : commands()) {
            commandKinds.push_back(tokenKindOf(command.kind));
            if (codeClass(command.name.front()) != CodeClass::Letter)
                starts[static_cast<Code>(command.name.front())] = Start::SignWord;
        }
        starts[static_cast<Code>('.')] = Start::Dot;
        starts[static_cast<Code>('\n')] = Start::LineFeed;
    }

private:
    void classify(char c)
    {
        const Code code = static_cast<Code>(c);
        singleKinds[code] = TokenKind::Unknown;
        starts[code] = Start::Single;
        switch (codeClass(c)) {
        case CodeClass::Space:
        case CodeClass::LineBreak:
            starts[code] = Start::Blank;
            break;
        case CodeClass::Letter:
            starts[code] = Start::Name;
            break;
        case CodeClass::Digit:
            starts[code] = Start::Number;
            break;
        case CodeClass::Quote:
            starts[code] = Start::String;
            break;
        case CodeClass::Comment:
            starts[code] = Start::Comment;
            break;
        case CodeClass::Store:
            singleKinds[code] = TokenKind::StoreArrow;
            break;
        case CodeClass::Bracket:
            singleKinds[code] = TokenKind::Bracket;
            break;
        case CodeClass::Comma:
            singleKinds[code] = TokenKind::Comma;
            break;
        case CodeClass::Colon:
            singleKinds[code] = TokenKind::Colon;
            break;
        case CodeClass::Constant:
            singleKinds[code] = TokenKind::SystemVariable;
            break;
        case CodeClass::Operator:
            singleKinds[code] = TokenKind::Operator;
            break;
        case CodeClass::Other:
            break;
        }
    }
};

// Built before main from the command table, itself built by the compiler, so that a lexer finds it
// ready without asking.
const LexTables kLexTables;

// Eight codes read as one little-endian number: the code at the lowest address in the lowest byte.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t eachByte(unsigned char byte)
{
    return 0x0101010101010101ull * byte;
}

// 0x80 in each byte of `codes` that lies in [low, high] (both below 128), for every byte before
// the first one above 127 (past which the sums carry).
constexpr std::uint64_t bytesWithin(std::uint64_t codes, unsigned char low, unsigned char high)
{
    return (codes + eachByte(static_cast<unsigned char>(128 - low))) & ~(codes + eachByte(127 - high)) & eachByte(0x80);
}

// The index of the lowest byte that has a bit set (the number is not 0).
inline unsigned firstByteSet(std::uint64_t bytes)
{
    return static_cast<unsigned>(std::countr_zero(bytes)) / 8;
}

// The end, kind and built-in of the token being read.
struct Lexeme {
    std::size_t end;
    TokenKind kind;
    std::int16_t command = -1;
};

// What a lexer reads: one line, whose every code is its own (a line feed in it is a blank), or a
// program from one line's start to that line's line feed (a carriage return before it is the line
// break's, not a string's or comment's).
enum class Reach { Line, ProgramLine };

template <Reach reach>
class Lexer {
public:
    explicit Lexer(std::string_view text) : m_text(text) {}

    // Appends the tokens from p to the end of its line, positions moved by `offset`; gives where
    // the line ends (its line feed, or the end of the text).
    std::size_t run(std::size_t p, int offset, std::vector<Token> &tokens) const
    {
        // A copy of the text's view that no store into `tokens` can reach, so that it stays in
        // registers.
        const Lexer lexer = *this;
        return lexer.runHere(p, offset, tokens);
    }

    Token first(std::size_t from) const
    {
        std::size_t p = from;
        while (p < m_text.size() && (startOf(p) == Start::Blank || startOf(p) == Start::LineFeed))
            ++p;
        if (p >= m_text.size())
            return {static_cast<int>(m_text.size()), 0, TokenKind::Unknown};
        const Lexeme lexeme = next(p, startOf(p));
        return {static_cast<int>(p), static_cast<int>(lexeme.end - p), lexeme.kind, lexeme.command};
    }

private:
    std::size_t runHere(std::size_t p, int offset, std::vector<Token> &tokens) const
    {
        bool labelNext = false; // the previous token was Lbl or Goto
        while (true) {
            p = skipSpaces(p);
            if (p >= m_text.size())
                return m_text.size();
            const Start start = startOf(p);
            if (start == Start::Blank || start == Start::LineFeed) {
                if (reach == Reach::ProgramLine && start == Start::LineFeed)
                    return p;
                ++p;
                continue;
            }
            Lexeme lexeme = next(p, start);
            if (lexeme.kind == TokenKind::UserName && labelNext)
                lexeme.kind = TokenKind::LabelName;
            labelNext = lexeme.command == kLexTables.label || lexeme.command == kLexTables.jump;
            tokens.push_back(
                {offset + static_cast<int>(p), static_cast<int>(lexeme.end - p), lexeme.kind, lexeme.command});
            p = lexeme.end;
        }
    }

    char at(std::size_t p) const { return p < m_text.size() ? m_text[p] : '\0'; }

    Start startOf(std::size_t p) const { return kLexTables.starts[static_cast<Code>(m_text[p])]; }

    // Past the spaces at p, eight codes at a time where the text allows.
    std::size_t skipSpaces(std::size_t p) const
    {
        if (p + 8 > m_text.size()) {
            while (p < m_text.size() && m_text[p] == ' ')
                ++p;
            return p;
        }
        const std::uint64_t others = eightCodesAt(p) ^ eachByte(' ');
        return p + (others == 0 ? 8 : firstByteSet(others));
    }

    std::uint64_t eightCodesAt(std::size_t p) const
    {
        std::uint64_t codes;
        std::memcpy(&codes, m_text.data() + p, sizeof codes);
        return codes;
    }

    [[gnu::always_inline]] Lexeme next(std::size_t p, Start start) const
    {
        switch (start) {
        case Start::Name:
            return word(p);
        case Start::Number:
            return {number(p), TokenKind::Number};
        case Start::Dot:
            if (codeClass(at(p + 1)) == CodeClass::Digit)
                return {number(p), TokenKind::Number};
            break;
        case Start::String:
            return {stringEnd(p), TokenKind::String};
        case Start::Comment:
            return {commentEnd(p), TokenKind::Comment};
        case Start::SignWord:
            if (const Lexeme lexeme = signWord(p); lexeme.command >= 0)
                return lexeme;
            break;
        case Start::Blank:
        case Start::LineFeed:
        case Start::Single:
            break;
        }
        return {p + 1, kLexTables.singleKinds[static_cast<Code>(m_text[p])]};
    }

    std::size_t nameRunEnd(std::size_t from) const
    {
        while (from < m_text.size() && isNameCode(m_text[from]))
            ++from;
        return from;
    }

    int builtIn(std::size_t p, std::size_t end) const { return commandIndexOf(m_text.substr(p, end - p)); }

    Lexeme builtInLexeme(std::size_t end, int command) const
    {
        return {end, kLexTables.commandKinds[static_cast<std::size_t>(command)], static_cast<std::int16_t>(command)};
    }

    // A built-in name that starts with a sign: ▸Dec, √, ∫, ∂, x̅, ℯ^. No command when there is none.
    // (A line break code never belongs to a name, so reading past the line cannot find one.)
    Lexeme signWord(std::size_t p) const
    {
        if (static_cast<Code>(m_text[p]) == kConversionArrow) {
            const std::size_t end = nameRunEnd(p + 1);
            if (const int command = builtIn(p, end); command >= 0)
                return builtInLexeme(end, command);
        }
        for (const std::size_t end : {p + 2, p + 1}) {
            if (end > m_text.size())
                continue;
            if (const int command = builtIn(p, end); command >= 0)
                return builtInLexeme(end, command);
        }
        return {p + 1, TokenKind::Unknown};
    }

    struct NameRun {
        std::size_t end;
        std::uint64_t key; // its first kLongestWord codes, folded (see WordKey.h)
    };

    // The run of name codes from p with its key. Eight codes are classified at once while they
    // are Latin letters, digits and "_"; a code above 127 or the text's end goes one at a time.
    NameRun nameRun(std::size_t p) const
    {
        std::size_t end = p;
        std::uint64_t key = 0;
        if (p + 8 <= m_text.size()) {
            const std::uint64_t codes = eightCodesAt(p);
            const std::uint64_t high = codes & eachByte(0x80);
            const std::uint64_t nameCodes = bytesWithin(codes | eachByte(0x20), 'a', 'z') | bytesWithin(codes, '0', '9')
                                            | bytesWithin(codes, '_', '_');
            const std::uint64_t stops = (~nameCodes | high) & eachByte(0x80);
            const unsigned length = stops == 0 ? 8 : firstByteSet(stops);
            const std::uint64_t folded = codes | (bytesWithin(codes, 'A', 'Z') >> 2);
            key = length == 8 ? folded : folded & ((std::uint64_t{1} << (8 * length)) - 1);
            end = p + length;
            if (length < 8 && static_cast<Code>(m_text[end]) < 0x80)
                return {end, key};
        }
        for (unsigned shift = static_cast<unsigned>(8 * (end - p)); end < m_text.size(); ++end, shift += 8) {
            const Code folded = foldedNameCode(m_text[end]);
            if (folded == 0)
                break;
            if (shift < 8 * kLongestWord)
                key |= std::uint64_t{folded} << shift;
        }
        return {end, key};
    }

    // A name's key is gathered while its run is read, so a plain name costs one probe.
    [[gnu::always_inline]] Lexeme word(std::size_t p) const
    {
        const auto [runEnd, key] = nameRun(p);
        if (joinsBuiltInName(at(runEnd))) {
            const std::size_t joinedEnd = nameRunEnd(runEnd + 1);
            for (const std::size_t end : {joinedEnd, runEnd + 1}) {
                if (const int command = builtIn(p, end); command >= 0)
                    return builtInLexeme(end, command);
            }
        }
        if (runEnd - p <= kLongestWord) {
            if (const int command = commandIndexOfKey(key); command >= 0)
                return builtInLexeme(runEnd, command);
        }
        if (at(runEnd) == '\\' && codeClass(at(runEnd + 1)) == CodeClass::Letter)
            return {nameRunEnd(runEnd + 1), TokenKind::UserName};
        return {runEnd, TokenKind::UserName};
    }

    std::size_t digits(std::size_t p) const
    {
        while (codeClass(at(p)) == CodeClass::Digit)
            ++p;
        return p;
    }

    std::size_t number(std::size_t p) const
    {
        const char base = static_cast<char>(at(p + 1) | 0x20);
        if (m_text[p] == '0' && (base == 'b' || base == 'h')) {
            std::size_t end = p + 2;
            while (end < m_text.size()
                   && (base == 'b' ? (m_text[end] == '0' || m_text[end] == '1') : isHexDigit(m_text[end])))
                ++end;
            if (end > p + 2)
                return end;
        }
        p = digits(p);
        if (at(p) == '.')
            p = digits(p + 1);
        if (static_cast<Code>(at(p)) == kExponentMark) {
            ++p;
            if (at(p) == '-' || static_cast<Code>(at(p)) == kNegation)
                ++p;
            p = digits(p);
        }
        return p;
    }

    // The end of a line's text that stops at `feed`, a line feed.
    std::size_t beforeLineBreak(std::size_t feed) const { return m_text[feed - 1] == '\r' ? feed - 1 : feed; }

    std::size_t stringEnd(std::size_t p) const
    {
        if (reach == Reach::Line) {
            const void *close = std::memchr(m_text.data() + p + 1, '"', m_text.size() - p - 1);
            return close ? static_cast<std::size_t>(static_cast<const char *>(close) - m_text.data()) + 1
                         : m_text.size();
        }
        std::size_t q = p + 1;
        while (q < m_text.size() && m_text[q] != '"' && m_text[q] != '\n')
            ++q;
        if (q == m_text.size())
            return q;
        return m_text[q] == '"' ? q + 1 : beforeLineBreak(q);
    }

    std::size_t commentEnd(std::size_t p) const
    {
        if (reach == Reach::Line)
            return m_text.size();
        const void *feed = std::memchr(m_text.data() + p + 1, '\n', m_text.size() - p - 1);
        return feed ? beforeLineBreak(static_cast<std::size_t>(static_cast<const char *>(feed) - m_text.data()))
                    : m_text.size();
    }

    std::string_view m_text;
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
    Lexer<Reach::Line>(line).run(0, lineStart, tokens);
}

std::size_t appendProgramLineTokens(std::string_view program, std::size_t lineStart, std::vector<Token> &tokens)
{
    return Lexer<Reach::ProgramLine>(program).run(lineStart, 0, tokens);
}

Token firstToken(std::string_view line, std::size_t from)
{
    return Lexer<Reach::Line>(line).first(from);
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
    const Lexer<Reach::ProgramLine> lexer(program);
    for (std::size_t start = 0; start < program.size();)
        start = lexer.run(start, 0, tokens) + 1;
    return tokens;
}

} // namespace qarmel
