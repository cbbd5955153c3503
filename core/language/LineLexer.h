// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/language/CodeClasses.h"
#include "core/language/CommandIndex.h"
#include "core/language/NameRun.h"
#include "core/language/StringsAndComments.h"
#include "core/language/Token.h"
#include "core/language/WordKey.h"

#include <algorithm>
#include <array>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <string_view>

// The lexer's engine; Lexer.h is its interface. It reads the tokens of a line and hands each to a
// sink the moment it is read, through the sink's add<Lexed::…> for what the lexer then knows of
// the token, so that a sink that checks as it goes (the checker) never looks at a token's kind a
// second time.
namespace qarmel::lexing {

// What the lexer knows of a token as it hands it over.
enum class Lexed {
    Bracket,
    Comma,
    Colon,
    String,
    Comment,
    Name, // a UserName or LabelName
    BuiltIn, // an Instruction, Function, SystemVariable or Operator naming a built-in
    Other, // a number, a one-code operator, constant or store arrow, or an unknown code
};

// How a token starting with a code is read: one look-up picks the path of a whole token.
enum class Start : std::uint8_t {
    Blank, // a space, or a carriage return (before a line feed, the line break's)
    Name,
    Number,
    Dot, // a number when a digit follows, else an operator
    String,
    Comment,
    SignWord, // may begin a built-in written with a sign (▸Dec, √, ∫); else a one-code token
    Bracket,
    Comma,
    Colon,
    Single, // any other one-code token
};

constexpr TokenKind tokenKindOf(CommandKind kind)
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

// What the lexer knows of each code and of each built-in.
struct Tables {
    std::array<Start, kCodeCount> starts{};
    std::array<TokenKind, kCodeCount> singleKinds{}; // the kind of a one-code token
    std::array<TokenKind, std::size(detail::kCommands)> commandKinds{};
    int label = detail::kCommandIndex.find(*wordKey("Lbl"));
    int jump = detail::kCommandIndex.find(*wordKey("Goto"));
    int item = detail::kCommandIndex.find(*wordKey("Item"));
    int title = detail::kCommandIndex.find(*wordKey("Title"));
};

// How far a Toolbar's `Item "text",label` or `Title "text",label` has been read: the name after
// its comma is a label to jump to, as after Goto.
enum class MenuLabel : std::uint8_t { None, AfterWord, AfterText };

constexpr Start startOfClass(CodeClass codeClass)
{
    switch (codeClass) {
    case CodeClass::Space:
    case CodeClass::LineBreak:
        return Start::Blank;
    case CodeClass::Letter:
        return Start::Name;
    case CodeClass::Digit:
        return Start::Number;
    case CodeClass::Quote:
        return Start::String;
    case CodeClass::Comment:
        return Start::Comment;
    case CodeClass::Bracket:
        return Start::Bracket;
    case CodeClass::Comma:
        return Start::Comma;
    case CodeClass::Colon:
        return Start::Colon;
    case CodeClass::Store:
    case CodeClass::Operator:
    case CodeClass::Constant:
    case CodeClass::Other:
        break;
    }
    return Start::Single;
}

constexpr TokenKind singleKindOfClass(CodeClass codeClass)
{
    switch (codeClass) {
    case CodeClass::Store:
        return TokenKind::StoreArrow;
    case CodeClass::Bracket:
        return TokenKind::Bracket;
    case CodeClass::Comma:
        return TokenKind::Comma;
    case CodeClass::Colon:
        return TokenKind::Colon;
    case CodeClass::Constant:
        return TokenKind::SystemVariable;
    case CodeClass::Operator:
        return TokenKind::Operator;
    default:
        return TokenKind::Unknown;
    }
}

constexpr Tables makeTables()
{
    Tables tables;
    for (std::size_t code = 0; code < kCodeCount; ++code) {
        const CodeClass codeClass = qarmel::codeClass(static_cast<char>(code));
        tables.starts[code] = startOfClass(codeClass);
        tables.singleKinds[code] = singleKindOfClass(codeClass);
    }
    for (std::size_t i = 0; i < std::size(detail::kCommands); ++i) {
        const Command &command = detail::kCommands[i];
        tables.commandKinds[i] = tokenKindOf(command.kind);
        if (codeClass(command.name.front()) != CodeClass::Letter)
            tables.starts[static_cast<Code>(command.name.front())] = Start::SignWord;
    }
    tables.starts[static_cast<Code>('.')] = Start::Dot;
    return tables;
}

inline constexpr Tables kTables = makeTables();

constexpr bool isHexDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The end, kind and built-in of a word read.
struct Lexeme {
    std::size_t end;
    TokenKind kind;
    std::int16_t command = -1;
};

// What a lexer reads: one line, whose every code is its own, or a program from one line's start to
// that line's line break, "\r\n". A line feed alone (code 10) is a calculator character like any
// other: a string or comment holds it, and elsewhere it is a token of its own.
enum class Reach { Line, ProgramLine };

// A sink that has done() is asked after each token whether the lexer should stop.
template <typename Sink>
concept StopsReading = requires(const Sink &sink)
{
    {
        sink.done()
        } -> std::convertible_to<bool>;
};

template <Reach reach>
class LineLexer {
public:
    explicit LineLexer(std::string_view text) : m_text(text) {}

    // Hands the tokens from p to the end of its line to `sink`, positions moved by `offset`; gives
    // where it stopped: the line's line feed, the end of the text, or the end of the token after
    // which the sink was done.
    template <typename Sink>
    std::size_t run(std::size_t p, int offset, Sink &sink) const
    {
        // The text's view in registers: no store into the sink's memory can reach a copy.
        const std::string_view text = m_text;
        bool labelNext = false; // the previous token was Lbl, Goto or a menu item's comma
        MenuLabel menu = MenuLabel::None;
        while (true) {
            p = skipSpaces(text, p);
            if (p >= text.size())
                return text.size();
            const std::size_t start = p;
            const auto token = [&](TokenKind kind, std::int16_t command = -1) {
                return Token{offset + static_cast<int>(start), static_cast<int>(p - start), kind, command};
            };
            bool labelWord = false; // this token is Lbl, Goto or a menu item's comma
            MenuLabel menuNext = MenuLabel::None;
            switch (startOf(text, p)) {
            case Start::Blank:
                // A carriage return before a line feed ends a program line at once, sparing the
                // line feed a second trip through this switch: every line ends so.
                if (reach == Reach::ProgramLine && at(text, p + 1) == '\n')
                    return p + 1;
                ++p;
                continue;
            case Start::Name:
                if (const Lexeme lexeme = word(text, p); lexeme.command >= 0) {
                    p = lexeme.end;
                    labelWord = lexeme.command == kTables.label || lexeme.command == kTables.jump;
                    if (lexeme.command == kTables.item || lexeme.command == kTables.title)
                        menuNext = MenuLabel::AfterWord;
                    sink.template add<Lexed::BuiltIn>(token(lexeme.kind, lexeme.command));
                } else {
                    p = lexeme.end;
                    sink.template add<Lexed::Name>(token(labelNext ? TokenKind::LabelName : TokenKind::UserName));
                }
                break;
            case Start::Number:
                p = number(text, p);
                sink.template add<Lexed::Other>(token(TokenKind::Number));
                break;
            case Start::Dot:
                if (codeClass(at(text, p + 1)) == CodeClass::Digit) {
                    p = number(text, p);
                    sink.template add<Lexed::Other>(token(TokenKind::Number));
                } else {
                    ++p;
                    sink.template add<Lexed::Other>(token(TokenKind::Operator));
                }
                break;
            case Start::String:
                p = stringEnd(text, p);
                if (menu == MenuLabel::AfterWord)
                    menuNext = MenuLabel::AfterText;
                sink.template add<Lexed::String>(token(TokenKind::String));
                break;
            case Start::Comment:
                p = commentEnd(text, p);
                sink.template add<Lexed::Comment>(token(TokenKind::Comment));
                break;
            case Start::SignWord:
                if (const Lexeme lexeme = signWord(text, p); lexeme.command >= 0) {
                    p = lexeme.end;
                    sink.template add<Lexed::BuiltIn>(token(lexeme.kind, lexeme.command));
                } else {
                    ++p;
                    sink.template add<Lexed::Other>(token(kTables.singleKinds[static_cast<Code>(text[start])]));
                }
                break;
            case Start::Bracket:
                ++p;
                sink.template add<Lexed::Bracket>(token(TokenKind::Bracket));
                break;
            case Start::Comma:
                ++p;
                labelWord = menu == MenuLabel::AfterText;
                sink.template add<Lexed::Comma>(token(TokenKind::Comma));
                break;
            case Start::Colon:
                ++p;
                sink.template add<Lexed::Colon>(token(TokenKind::Colon));
                break;
            case Start::Single:
                ++p;
                sink.template add<Lexed::Other>(token(kTables.singleKinds[static_cast<Code>(text[start])]));
                break;
            }
            labelNext = labelWord;
            menu = menuNext;
            if constexpr (StopsReading<Sink>) {
                if (sink.done())
                    return p;
            }
        }
    }

private:
    static char at(std::string_view text, std::size_t p) { return p < text.size() ? text[p] : '\0'; }

    static Start startOf(std::string_view text, std::size_t p) { return kTables.starts[static_cast<Code>(text[p])]; }

    static std::size_t skipSpaces(std::string_view text, std::size_t p)
    {
        while (p < text.size() && text[p] == ' ')
            ++p;
        return p;
    }

    static std::size_t nameRunEnd(std::string_view text, std::size_t from)
    {
        while (from < text.size() && isNameCode(text[from]))
            ++from;
        return from;
    }

    static Lexeme builtIn(std::size_t end, int command)
    {
        return {end, kTables.commandKinds[static_cast<std::size_t>(command)], static_cast<std::int16_t>(command)};
    }

    // The built-in spelled by the codes [p, end), if any.
    static int commandAt(std::string_view text, std::size_t p, std::size_t end)
    {
        const std::optional<std::uint64_t> key = wordKey(text.substr(p, end - p));
        return key ? detail::kCommandIndex.find(*key) : -1;
    }

    // A built-in name that starts with a sign: ▸Dec, √, ∫, ∂, x̅, ℯ^. No command when there is none.
    // (A line break code belongs to no name, so reading past a line's end finds none.)
    static Lexeme signWord(std::string_view text, std::size_t p)
    {
        if (static_cast<Code>(text[p]) == kConversionArrow) {
            const std::size_t end = nameRunEnd(text, p + 1);
            if (const int command = commandAt(text, p, end); command >= 0)
                return builtIn(end, command);
        }
        for (const std::size_t end : {p + 2, p + 1}) {
            if (end > text.size())
                continue;
            if (const int command = commandAt(text, p, end); command >= 0)
                return builtIn(end, command);
        }
        return {p + 1, TokenKind::Unknown};
    }

    // A name, or the built-in it spells; a plain name costs one probe of the index.
    [[gnu::always_inline]] static Lexeme word(std::string_view text, std::size_t p)
    {
        const auto [runEnd, key] = nameRun(text, p);
        if (joinsBuiltInName(at(text, runEnd))) {
            const std::size_t joinedEnd = nameRunEnd(text, runEnd + 1);
            for (const std::size_t end : {joinedEnd, runEnd + 1}) {
                if (const int command = commandAt(text, p, end); command >= 0)
                    return builtIn(end, command);
            }
        }
        if (runEnd - p <= kLongestWord) {
            if (const int command = detail::kCommandIndex.find(key); command >= 0)
                return builtIn(runEnd, command);
        }
        if (at(text, runEnd) == '\\' && codeClass(at(text, runEnd + 1)) == CodeClass::Letter)
            return {nameRunEnd(text, runEnd + 1), TokenKind::UserName};
        return {runEnd, TokenKind::UserName};
    }

    static std::size_t digits(std::string_view text, std::size_t p)
    {
        while (codeClass(at(text, p)) == CodeClass::Digit)
            ++p;
        return p;
    }

    static std::size_t number(std::string_view text, std::size_t p)
    {
        const char base = static_cast<char>(at(text, p + 1) | 0x20);
        if (text[p] == '0' && (base == 'b' || base == 'h')) {
            std::size_t end = p + 2;
            while (end < text.size() && (base == 'b' ? (text[end] == '0' || text[end] == '1') : isHexDigit(text[end])))
                ++end;
            if (end > p + 2)
                return end;
        }
        p = digits(text, p);
        if (at(text, p) == '.')
            p = digits(text, p + 1);
        if (static_cast<Code>(at(text, p)) == kExponentMark) {
            ++p;
            if (at(text, p) == '-' || static_cast<Code>(at(text, p)) == kNegation)
                ++p;
            p = digits(text, p);
        }
        return p;
    }

    // Strings and comments end as StringsAndComments.h has it; a lone line's end is its text's end.
    static std::size_t stringEnd(std::string_view text, std::size_t p)
    {
        if (reach == Reach::Line) {
            const void *close = std::memchr(text.data() + p + 1, kQuote, text.size() - p - 1);
            return close ? static_cast<std::size_t>(static_cast<const char *>(close) - text.data()) + 1 : text.size();
        }
        return qarmel::stringEnd(text, p);
    }

    static std::size_t commentEnd(std::string_view text, std::size_t p)
    {
        if (reach == Reach::Line)
            return text.size();
        return qarmel::commentEnd(text, p);
    }

    std::string_view m_text;
};

} // namespace qarmel::lexing
