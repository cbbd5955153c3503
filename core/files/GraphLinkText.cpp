// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/files/GraphLinkText.h"

#include "core/common/Failure.h"
#include "core/files/AsciiCase.h"
#include "core/files/ByteOutput.h"
#include "core/files/FileMessages.h"
#include "core/files/GraphLinkEscapes.h"
#include "core/text/CharacterCodes.h"
#include "core/text/NewProgram.h"

#include <algorithm>
#include <optional>
#include <span>

namespace qarmel {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCommentTag = "\\COMMENT=";
constexpr std::string_view kNameTag = "\\NAME=";
constexpr std::string_view kFileTag = "\\FILE=";
constexpr std::string_view kStopLine = "\\STOP92\\";

// No backslash name is longer: a longer run between two backslashes is no name.
constexpr std::size_t kLongestEscape = 16;

// The link software wants the file's own name, whichever separator the path uses.
std::string fileNameCodes(std::u16string_view path)
{
    const std::size_t separator = path.find_last_of(u"/\\");
    const std::u16string_view name = separator == std::u16string_view::npos ? path : path.substr(separator + 1);
    std::string codes;
    codes.reserve(name.size());
    for (const char16_t c : name)
        codes.push_back(static_cast<char>(codeOf(c).value_or('?')));
    return codes;
}

// The line end used by the file: the one right after \START92\; none when the file ends there.
std::optional<std::string_view> lineEndOf(std::string_view bytes)
{
    if (!bytes.starts_with(kGraphLinkStartLine))
        return std::nullopt;
    const std::string_view rest = bytes.substr(kGraphLinkStartLine.size());
    for (const std::string_view end : {kLineEnd, std::string_view("\n"), std::string_view("\r")}) {
        if (rest.starts_with(end))
            return end;
    }
    if (rest.empty())
        return kLineEnd;
    return std::nullopt;
}

// Walks the lines after the first one, in order; a line end at the very end of the file starts
// no new line.
class LineReader {
public:
    LineReader(std::string_view bytes, std::string_view lineEnd) : m_bytes(bytes), m_lineEnd(lineEnd)
    {
        moveTo(kGraphLinkStartLine.size() + lineEnd.size());
    }

    bool atEnd() const { return m_begin >= m_bytes.size(); }
    // Where the current line starts, counted from the start of the file.
    std::size_t offset() const { return m_begin; }
    std::string_view line() const { return m_bytes.substr(m_begin, m_end - m_begin); }
    void next() { moveTo(m_end + m_lineEnd.size()); }

private:
    void moveTo(std::size_t begin)
    {
        m_begin = begin;
        m_end = begin < m_bytes.size() ? std::min(m_bytes.find(m_lineEnd, begin), m_bytes.size()) : begin;
    }

    std::string_view m_bytes;
    std::string_view m_lineEnd;
    std::size_t m_begin = 0;
    std::size_t m_end = 0;
};

std::optional<Code> escapedCode(std::string_view name)
{
    const std::span<const GraphLinkEscape> escapes = graphLinkEscapes();
    const auto found =
        std::lower_bound(escapes.begin(), escapes.end(), name,
                         [](const GraphLinkEscape &escape, std::string_view n) { return escape.name < n; });
    if (found == escapes.end() || found->name != name)
        return std::nullopt;
    return found->code;
}

// Appends a program line with its known backslash names turned into codes; any other backslash
// (a folder-qualified name such as ct\poly2cof among them) stays a character. Each search stops
// at the next backslash, so a line is read once.
void appendProgramLine(std::string &text, std::string_view line)
{
    std::size_t begin = 0;
    for (std::size_t backslash; (backslash = line.find('\\', begin)) != std::string_view::npos;) {
        text.append(line.substr(begin, backslash - begin));
        const std::size_t close = line.find('\\', backslash + 1);
        std::optional<Code> code;
        if (close != std::string_view::npos && close - backslash - 1 <= kLongestEscape)
            code = escapedCode(line.substr(backslash + 1, close - backslash - 1));
        text.push_back(static_cast<char>(code.value_or('\\')));
        begin = code ? close + 1 : backslash + 1;
    }
    text.append(line.substr(begin));
}

// Other link software ends the program with an empty line before \STOP92\; a program's text ends
// at its EndPrgm or EndFunc, so that line is the envelope's.
void dropEnvelopeEmptyLine(std::string &text)
{
    if (!text.ends_with(kLineEnd))
        return;
    const std::string_view body = std::string_view(text).substr(0, text.size() - kLineEnd.size());
    const std::size_t lineStart = body.rfind(kLineEnd);
    std::string_view last = body.substr(lineStart == std::string_view::npos ? 0 : lineStart + kLineEnd.size());
    while (!last.empty() && last.front() == ' ')
        last.remove_prefix(1);
    while (!last.empty() && last.back() == ' ')
        last.remove_suffix(1);
    if (equalsIgnoringAsciiCase(last, "EndPrgm") || equalsIgnoringAsciiCase(last, "EndFunc"))
        text.resize(body.size());
}

} // namespace

std::string graphLinkText(const CalculatorProgram &program, std::u16string_view path, const Progress &progress)
{
    ByteOutput out;
    const auto line = [&out](std::string_view tag, std::string_view value = {}) {
        out.pout(tag);
        out.pout(value);
        out.pout(kLineEnd);
    };
    line(kGraphLinkStartLine);
    line(kCommentTag);
    line(kNameTag, program.name);
    line(kFileTag, fileNameCodes(path));
    const std::string_view text = program.text;
    inPieces(text.size(), progress,
             [&](std::size_t begin, std::size_t end) { out.pout(text.substr(begin, end - begin)); });
    out.pout(kLineEnd);
    line(kStopLine);
    return out.take();
}

bool isGraphLinkText(std::string_view bytes)
{
    return lineEndOf(bytes).has_value();
}

OpenedProgram readGraphLinkText(std::string_view bytes, const Progress &progress)
{
    if (!isGraphLinkText(bytes))
        throw Failure(std::string(kDamagedMessage));
    // No field or text holds code 0, so zero bytes are left out before anything else; the first
    // line has none, so the file still starts like Graph Link text.
    std::string withoutZeroBytes;
    const bool hadZeroBytes = bytes.find('\0') != std::string_view::npos;
    if (hadZeroBytes) {
        withoutZeroBytes = bytes;
        std::erase(withoutZeroBytes, '\0');
        bytes = withoutZeroBytes;
    }
    LineReader lines(bytes, *lineEndOf(bytes));

    OpenedProgram opened;
    bool seenComment = false, seenName = false, seenFile = false;
    for (; !lines.atEnd(); lines.next()) {
        const std::string_view line = lines.line();
        if (!seenComment && line.starts_with(kCommentTag)) {
            seenComment = true;
        } else if (!seenName && line.starts_with(kNameTag)) {
            seenName = true;
            opened.program.name = fieldValue(line.substr(kNameTag.size()));
        } else if (!seenFile && line.starts_with(kFileTag)) {
            seenFile = true;
        } else {
            break;
        }
    }

    // One pass over the program lines into a buffer that holds them all. The program ends at the
    // last \STOP92\ line, so a program line reading \STOP92\ is kept: each one marks where the
    // text would end, and the last mark is taken.
    std::string &text = opened.program.text;
    text.reserve(bytes.size());
    std::optional<std::size_t> stopAt;
    const std::size_t bodyStart = lines.offset();
    bool firstLine = true;
    inPieces(bytes.size() - std::min(bodyStart, bytes.size()), progress, [&](std::size_t, std::size_t end) {
        for (; !lines.atEnd() && lines.offset() < bodyStart + end; lines.next()) {
            const std::string_view line = lines.line();
            if (line == kStopLine)
                stopAt = text.size();
            if (!firstLine)
                text.append(kLineEnd);
            firstLine = false;
            appendProgramLine(text, line);
        }
    });
    if (stopAt) {
        text.resize(*stopAt);
        dropEnvelopeEmptyLine(text);
    } else
        opened.warnings.emplace_back(kMissingStopLineWarning);
    if (hadZeroBytes)
        opened.warnings.emplace_back(kZeroBytesWarning);
    return opened;
}

} // namespace qarmel
