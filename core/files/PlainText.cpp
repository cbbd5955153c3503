// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/PlainText.h"

#include "core/common/Failure.h"
#include "core/files/FileMessages.h"
#include "core/text/CharacterCodes.h"

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace qarmel {
namespace {

struct Spelling {
    std::string_view ascii;
    Code code;
};

constexpr Spelling kSpellings[] = {{"->", kStoreArrow}, {"<=", 156}, {">=", 158}, {"!=", 157}};
constexpr std::string_view kCommentSpelling = "(C)";

struct CodePoint {
    char32_t value = 0;
    std::size_t length = 0; // 0: not valid UTF-8
};

// Decodes the character starting at byte i, which must be below bytes.size(). The lead byte gives
// the length (0xC0 and up two, 0xE0 three, 0xF0 four). Continuation bytes must be 10xxxxxx, and
// overlong forms, values past 0x10FFFF and surrogates are rejected. Example: C3 A9 gives length 2
// and value (0x03 << 6) | 0x29 = 0xE9.
CodePoint utf8At(std::string_view bytes, std::size_t i)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(bytes[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || i + length > bytes.size())
        return {};
    // Keeps the payload bits of the lead byte: 0x1F for two bytes, 0x0F for three, 0x07 for four.
    char32_t value = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return {};
        value = value << 6 | (byte(i + k) & 0x3F);
    }
    // The smallest value each length may encode. C0 80 decodes to 0, which is below 0x80, so it is
    // rejected as overlong.
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    if (value < kSmallest[length] || value > 0x10FFFF || surrogate)
        return {};
    return {value, length};
}

// Characters outside the 16-bit range never get a calculator code; the rest are looked up by
// codeOf.
std::optional<Code> codeOfCodePoint(char32_t value)
{
    if (value > 0xFFFF)
        return std::nullopt;
    return codeOf(static_cast<char16_t>(value));
}

// The offset of the first byte that is not part of a UTF-8 character, if any.
std::optional<std::size_t> firstNonUtf8Byte(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t length = utf8At(bytes, i).length;
        if (length == 0)
            return i;
        i += length;
    }
    return std::nullopt;
}

// Spells the byte as two upper-case hex digits, so byte 0xFF at offset 12 reads "the byte 0xFF at
// offset 12 is not UTF-8."
std::string notTextMessage(std::size_t offset, unsigned char byte)
{
    constexpr char kHex[] = "0123456789ABCDEF";
    return std::string(kNotTextMessage) + "the byte 0x" + kHex[byte >> 4] + kHex[byte & 0xF] + " at offset "
           + std::to_string(offset) + " is not UTF-8.";
}

// Lines ended by "\r\n", "\n" or "\r"; a line end at the very end starts no new line.
std::vector<std::string_view> splitLines(std::string_view bytes)
{
    // Example: "\n\n" gives two empty lines, "a\r\nb\n" gives "a" and "b", and an empty input
    // gives no lines.
    std::vector<std::string_view> lines;
    std::size_t begin = 0;
    while (begin < bytes.size()) {
        // With no further line end, npos is clamped to the size, so the last line runs to the end
        // and begin then passes the size, which ends the loop.
        const std::size_t end = std::min(bytes.find_first_of("\r\n", begin), bytes.size());
        lines.push_back(bytes.substr(begin, end - begin));
        // A "\r\n" pair is skipped as one line end, and a lone "\r" or "\n" is skipped as one.
        const bool crlf = bytes.substr(end).starts_with("\r\n");
        begin = end + (crlf ? 2 : 1);
    }
    return lines;
}

// Builds one text from the lines and remembers what was dropped across all of them, so warnings()
// reports it once at the end. One decoder must see every line of a file.
class LineDecoder {
public:
    // Leading spaces and colons are copied first so that a "(C)" after them, as in ": (C) note",
    // still becomes the comment mark. Anywhere else, "(C)" is decoded character by character.
    void append(std::string &text, std::string_view line)
    {
        std::size_t i = 0;
        while (i < line.size() && (line[i] == ' ' || line[i] == ':'))
            text.push_back(line[i++]);
        if (line.substr(i).starts_with(kCommentSpelling)) {
            text.push_back(static_cast<char>(kCommentMark));
            i += kCommentSpelling.size();
        }
        while (i < line.size())
            i += appendAt(text, line, i);
    }

    // Zero bytes give one warning however many there were, and it comes first. Then one warning
    // lists each left-out character once.
    std::vector<std::string> warnings() const
    {
        std::vector<std::string> warnings;
        if (m_hadZeroByte)
            warnings.emplace_back(kZeroBytesWarning);
        if (!m_leftOut.empty())
            warnings.push_back(std::string(kCharactersLeftOutWarning) + m_leftOut);
        return warnings;
    }

private:
    // Appends what the character at `i` stands for and returns how many bytes it took.
    std::size_t appendAt(std::string &text, std::string_view line, std::size_t i)
    {
        for (const auto &spelling : kSpellings) {
            // The first byte alone rules out a spelling for nearly every character.
            if (line[i] == spelling.ascii.front() && line.substr(i).starts_with(spelling.ascii)) {
                text.push_back(static_cast<char>(spelling.code));
                return spelling.ascii.size();
            }
        }
        // Relies on the line being valid UTF-8, as readPlainText checks, so the length is at least
        // 1 and the loop in append advances.
        const CodePoint point = utf8At(line, i);
        if (point.value == 0)
            m_hadZeroByte = true;
        else if (point.value == U'\t')
            text.push_back(' ');
        else if (point.value == U'\u2028' || point.value == U'\u2029')
            text.append("\r\n");
        else if (const auto code = codeOfCodePoint(point.value))
            text.push_back(static_cast<char>(*code));
        else if (m_seen.insert(point.value).second)
            m_leftOut.append(line.substr(i, point.length));
        return point.length;
    }

    bool m_hadZeroByte = false;
    // Code points already added to m_leftOut, so a character missing many times is listed once.
    std::set<char32_t> m_seen;
    // The original UTF-8 bytes of each left-out character, in order of first appearance, appended
    // to the warning text.
    std::string m_leftOut;
};

} // namespace

// Unlike readPlainText, nothing is dropped or rewritten: one invalid byte or one character without
// a code empties the whole result. Each character gives exactly one byte.
std::optional<std::string> codesOfUtf8(std::string_view text)
{
    std::string codes;
    for (std::size_t i = 0; i < text.size();) {
        const CodePoint point = utf8At(text, i);
        const auto code = codeOfCodePoint(point.value);
        // An invalid byte gives length 0 and value 0, so the length test rejects it whatever code
        // 0 maps to.
        if (point.length == 0 || !code)
            return std::nullopt;
        codes.push_back(static_cast<char>(*code));
        i += point.length;
    }
    return codes;
}

OpenedProgram readPlainText(std::string_view bytes, const Progress &progress)
{
    // The whole input is checked before any decoding, so a binary file fails at once and the
    // decoder may assume valid UTF-8.
    if (const auto offset = firstNonUtf8Byte(bytes))
        throw Failure(notTextMessage(*offset, static_cast<unsigned char>(bytes[*offset])));
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // The mark is valid UTF-8, so it passes the check; removing it here keeps it from reaching the
    // decoder as a character.
    if (bytes.starts_with(kByteOrderMark))
        bytes.remove_prefix(kByteOrderMark.size());
    const std::vector<std::string_view> lines = splitLines(bytes);
    LineDecoder decoder;
    OpenedProgram opened;
    std::string &text = opened.program.text;
    // Most input bytes give at most one output byte, so the input size is a close first capacity.
    // A lone line end grows to two bytes.
    text.reserve(bytes.size());
    inPieces(lines.size(), progress, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            // i is the global line index, so the separator goes before every line but the first,
            // even across pieces.
            if (i > 0)
                text.append("\r\n");
            decoder.append(text, lines[i]);
        }
    });
    // Taken after all pieces so the warnings cover every line.
    opened.warnings = decoder.warnings();
    return opened;
}

} // namespace qarmel
