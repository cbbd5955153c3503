// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/TextDocument.h"

#include "core/common/Failure.h"
#include "core/files/PlainText.h"
#include "core/text/CharacterCodes.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace qarmel::lsp {
namespace {

// Characters the plain-text reader takes as line breaks although the protocol does not: they are
// left out, so that the text and the program keep the same lines.
constexpr std::string_view kLineSeparator = "\xE2\x80\xA8";
constexpr std::string_view kParagraphSeparator = "\xE2\x80\xA9";

// The defaults stand for a NUL of one byte.
struct Character {
    char32_t value = 0;
    std::size_t length = 1; // in bytes
};

// The UTF-8 character at `i` (the text came as JSON, so it is valid UTF-8).
Character characterAt(std::string_view text, std::size_t i)
{
    // Past the text's end, byte() returns 0, so a sequence cut off at the end reads no further. A
    // stray continuation byte counts as a character of one byte.
    const auto byte = [&](std::size_t k) { return k < text.size() ? static_cast<unsigned char>(text[k]) : 0u; };
    const unsigned lead = byte(i);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The lead byte keeps its low 7 - length bits: "é" is C3 A9, so (0xC3 & 0x1F) << 6 | (0xA9 &
    // 0x3F) = 0xE9.
    char32_t value = length == 1 ? lead : lead & (0x7Fu >> length);
    for (std::size_t k = 1; k < length; ++k)
        value = value << 6 | (byte(i + k) & 0x3Fu);
    // The length is clipped to the bytes that are left, so a truncated sequence still advances
    // past the end and no further.
    return {value, std::min(length, text.size() - i)};
}

int utf16Units(char32_t value)
{
    // A character above 0xFFFF takes a surrogate pair, so it counts as two UTF-16 units.
    return value > 0xFFFF ? 2 : 1;
}

std::optional<Code> codeOfCharacter(char32_t value)
{
    // NUL and characters outside the 16-bit range get no code; codeOf decides the rest.
    if (value == 0 || value > 0xFFFF)
        return std::nullopt;
    return codeOf(static_cast<char16_t>(value));
}

std::vector<int> lineStarts(std::string_view text)
{
    std::vector<int> starts{0};
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The breaks are "\n", "\r\n" (counted once, at its '\n') and a lone "\r": "a\r\nb\rc"
        // gives starts {0, 3, 5}. A trailing break adds an empty last line.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            starts.push_back(static_cast<int>(i + 1));
    }
    return starts;
}

// The line `line` of a text whose lines start at `starts`, without its line break.
std::string_view lineOf(std::string_view text, const std::vector<int> &starts, std::size_t line)
{
    // A line past the last one is empty. The trailing "\n" is stripped first and then a "\r", so
    // "\r\n" is removed whole.
    if (line >= starts.size())
        return {};
    const std::size_t begin = static_cast<std::size_t>(starts[line]);
    std::size_t end = line + 1 < starts.size() ? static_cast<std::size_t>(starts[line + 1]) : text.size();
    if (end > begin && text[end - 1] == '\n')
        --end;
    if (end > begin && text[end - 1] == '\r')
        --end;
    return text.substr(begin, end - begin);
}

// How many bytes of the text at `i` make the one code `code`: an ASCII spelling such as "->" or
// "(C)" (asked of the plain-text reader, which owns them), else one character.
std::size_t spellingLength(std::string_view line, std::size_t i, char code)
{
    // Two bytes are tried before three, so a two-byte spelling wins. A slice the reader rejects
    // with a Failure simply counts as no spelling, and 0 means none was found.
    for (const std::size_t length : {2u, 3u}) {
        if (i + length > line.size())
            break;
        try {
            if (readPlainText(line.substr(i, length)).program.text == std::string(1, code))
                return length;
        } catch (const Failure &) {
        }
    }
    return 0;
}

// Walks a text line and its program line side by side, calling visit(byte, code) at each
// character's start and at the line's end, until visit returns true.
template <typename Visit>
void walkLine(std::string_view line, std::string_view codes, Visit &&visit)
{
    std::size_t byte = 0;
    std::size_t code = 0;
    while (byte < line.size()) {
        if (visit(byte, code))
            return;
        const Character character = characterAt(line, byte);
        // Once the program line is used up, the remaining text characters only advance the byte
        // count.
        if (code >= codes.size()) {
            byte += character.length;
            continue;
        }
        const char expected = codes[code];
        // A tab stands for the code of a space. A character with its own code that matches the
        // expected code uses one code; otherwise, when it has a code, an ASCII spelling of the
        // expected code is tried.
        const auto own = character.value == U'\t' ? std::optional<Code>(' ') : codeOfCharacter(character.value);
        if (own && static_cast<char>(*own) == expected) {
            byte += character.length;
            ++code;
        } else if (const std::size_t spelled = own ? spellingLength(line, byte, expected) : 0) {
            byte += spelled;
            ++code;
        } else {
            // A character that neither matches nor spells the code is left out of the program, so
            // only the byte count moves.
            byte += character.length;
        }
    }
    // This last visit reports the line's end, so positions at the end of a line get placed too.
    visit(byte, code);
}

std::string withoutSeparators(std::string_view text)
{
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::string_view rest = text.substr(i);
        if (rest.starts_with(kLineSeparator) || rest.starts_with(kParagraphSeparator)) {
            // Both separators are three bytes long, so advancing by one's size skips either of
            // them.
            i += kLineSeparator.size();
            continue;
        }
        kept.push_back(text[i++]);
    }
    return kept;
}

std::string programOf(const std::string &text)
{
    // The text is copied only when a separator actually occurs in it.
    const bool hasSeparators =
        text.find(kLineSeparator) != std::string::npos || text.find(kParagraphSeparator) != std::string::npos;
    try {
        return readPlainText(hasSeparators ? withoutSeparators(text) : std::string_view(text)).program.text;
    } catch (const Failure &) {
        // A text the plain-text reader rejects gives an empty program, so every line then has no
        // codes and requests find no words.
        return {};
    }
}

} // namespace

TextDocument::TextDocument(std::string text, PositionEncoding encoding) : m_encoding(encoding), m_text(std::move(text))
{
    // rebuild runs here so the program and both line tables exist before any query.
    rebuild();
}

void TextDocument::replace(Position start, Position end, std::string_view text)
{
    const std::size_t from = textOffsetOf(start);
    // An end before the start is treated as an empty range at the start, so the edit becomes an
    // insertion.
    const std::size_t to = std::max(from, textOffsetOf(end));
    m_text.replace(from, to - from, text);
    rebuild();
}

void TextDocument::replaceAll(std::string text)
{
    m_text = std::move(text);
    rebuild();
}

void TextDocument::rebuild()
{
    // The whole text is read again on every edit. The two line tables are indexed by the same line
    // numbers, because separators are left out of the program.
    m_program = programOf(m_text);
    m_textLines = lineStarts(m_text);
    m_programLines = lineStarts(m_program);
    m_textLines.shrink_to_fit();
    m_programLines.shrink_to_fit();
}

std::string_view TextDocument::textLine(std::size_t line) const
{
    return lineOf(m_text, m_textLines, line);
}

std::string_view TextDocument::programLine(std::size_t line) const
{
    return lineOf(m_program, m_programLines, line);
}

int TextDocument::charactersBefore(std::string_view line, std::size_t byte) const
{
    // In UTF-8 the column is the byte count. In UTF-16 each character counts one unit, or two
    // above 0xFFFF: for "é😀", byte 6 gives 1 + 2 = 3.
    if (m_encoding == PositionEncoding::Utf8)
        return static_cast<int>(byte);
    int units = 0;
    for (std::size_t i = 0; i < byte;) {
        const Character character = characterAt(line, i);
        units += utf16Units(character.value);
        i += character.length;
    }
    return units;
}

std::size_t TextDocument::textOffsetOf(Position position) const
{
    // A line before the first maps to the text's start, and one past the last maps to its end.
    if (position.line < 0)
        return 0;
    const auto line = static_cast<std::size_t>(position.line);
    if (line >= m_textLines.size())
        return m_text.size();
    const std::string_view text = textLine(line);
    std::size_t byte = 0;
    // The loop stops at the line's end, before the break, so an overlong column clamps there. A
    // column inside a character lands after it: in UTF-16, "😀a" with column 1 gives byte 4.
    for (int units = 0; byte < text.size() && units < position.character;) {
        const Character character = characterAt(text, byte);
        units +=
            m_encoding == PositionEncoding::Utf8 ? static_cast<int>(character.length) : utf16Units(character.value);
        byte += character.length;
    }
    return static_cast<std::size_t>(m_textLines[line]) + byte;
}

Position TextDocument::positionOf(int programPosition) const
{
    return positionsOf(std::span<const int>(&programPosition, 1)).front();
}

std::vector<Position> TextDocument::positionsOf(std::span<const int> programPositions) const
{
    // The indices are sorted by program position so each program line is walked once for all of
    // its positions; results are written back through the indices, in input order.
    std::vector<std::size_t> order(programPositions.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(),
              [&](std::size_t a, std::size_t b) { return programPositions[a] < programPositions[b]; });
    std::vector<Position> positions(programPositions.size());
    for (std::size_t first = 0; first < order.size();) {
        const auto after =
            std::upper_bound(m_programLines.begin(), m_programLines.end(), programPositions[order[first]]);
        const auto line = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, after - m_programLines.begin() - 1));
        // The last line has no next start, so every later position joins it, and placeOnLine
        // clamps those to the line's end.
        const int nextLine =
            line + 1 < m_programLines.size() ? m_programLines[line + 1] : std::numeric_limits<int>::max();
        std::size_t last = first;
        while (last < order.size() && programPositions[order[last]] < nextLine)
            ++last;
        placeOnLine(line, programPositions, std::span(order).subspan(first, last - first), positions);
        first = last;
    }
    return positions;
}

// Places positions of one line, in ascending order, in one walk along it. A code's place is the
// last character start before the next code: a position after a left-out character lands on the
// code's own character.
void TextDocument::placeOnLine(std::size_t line, std::span<const int> programPositions,
                               std::span<const std::size_t> ascending, std::vector<Position> &positions) const
{
    const std::string_view codes = programLine(line);
    const std::string_view text = textLine(line);
    // The column is clamped to the line's codes, so a position past the line's end is placed at
    // the end.
    const auto columnOf = [&](std::size_t k) {
        return static_cast<std::size_t>(
            std::clamp(programPositions[ascending[k]] - m_programLines[line], 0, static_cast<int>(codes.size())));
    };
    std::size_t next = 0;
    std::size_t placedByte = 0;
    int placedUnits = 0;
    // A position is placed when the walk first passes its code, using the units of the previous
    // visit. For the text "aXb" with program "ab", where X is left out, column 1 is placed at unit
    // 2, the 'b', not at X's unit 1.
    walkLine(text, codes, [&](std::size_t atByte, std::size_t atCode) {
        for (; next < ascending.size() && atCode > columnOf(next); ++next)
            positions[ascending[next]] = {static_cast<int>(line), placedUnits};
        // The units are counted only over the bytes since the last visit, so the whole walk stays
        // one pass along the line.
        placedUnits += charactersBefore(text.substr(placedByte), atByte - placedByte);
        placedByte = atByte;
        return next == ascending.size();
    });
    // These positions lie at or past the last code the walk reached, so they take the line's end.
    for (; next < ascending.size(); ++next)
        positions[ascending[next]] = {static_cast<int>(line), placedUnits};
}

// The position is first clamped through textOffsetOf. The walk then stops at the first visit at or
// past that byte, so a byte inside a spelling such as "->" maps to the code after it.
int TextDocument::programPositionOf(Position position) const
{
    if (position.line < 0)
        return 0;
    const auto line = static_cast<std::size_t>(position.line);
    if (line >= m_programLines.size())
        return static_cast<int>(m_program.size());
    const std::string_view text = textLine(line);
    const std::size_t target = textOffsetOf(position) - static_cast<std::size_t>(m_textLines[line]);
    const std::string_view codes = programLine(line);
    std::size_t column = codes.size();
    walkLine(text, codes, [&](std::size_t atByte, std::size_t atCode) {
        column = atCode;
        return atByte >= target;
    });
    return m_programLines[line] + static_cast<int>(std::min(column, codes.size()));
}

Position TextDocument::end() const
{
    // m_textLines always holds at least the start 0, so the last index is never negative.
    const std::size_t last = m_textLines.size() - 1;
    const std::string_view text = textLine(last);
    return {static_cast<int>(last), charactersBefore(text, text.size())};
}

std::vector<LeftOutCharacter> TextDocument::leftOutCharacters() const
{
    std::vector<LeftOutCharacter> leftOut;
    for (std::size_t line = 0; line < m_textLines.size(); ++line) {
        const std::string_view text = textLine(line);
        // A line of ASCII bytes without NUL is skipped without decoding, so such characters are
        // never reported here.
        if (std::all_of(text.begin(), text.end(),
                        [](char c) { return c != 0 && static_cast<unsigned char>(c) < 0x80; }))
            continue;
        int units = 0;
        for (std::size_t byte = 0; byte < text.size();) {
            const Character character = characterAt(text, byte);
            const int width =
                m_encoding == PositionEncoding::Utf8 ? static_cast<int>(character.length) : utf16Units(character.value);
            // A byte-order mark is excused only at the very start of the text; anywhere else it is
            // reported like any character without a code.
            const bool byteOrderMark = line == 0 && byte == 0 && character.value == U'\uFEFF';
            // The range is given in the client's units, and the text holds the character's own
            // bytes.
            if (character.value != U'\t' && !byteOrderMark && !codeOfCharacter(character.value))
                leftOut.push_back({{static_cast<int>(line), units},
                                   {static_cast<int>(line), units + width},
                                   std::string(text.substr(byte, character.length))});
            units += width;
            byte += character.length;
        }
    }
    return leftOut;
}

} // namespace qarmel::lsp
