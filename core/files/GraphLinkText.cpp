#include "files/GraphLinkText.h"

#include "common/Failure.h"
#include "files/ByteOutput.h"
#include "files/FileMessages.h"
#include "text/CharacterCodes.h"
#include "text/NewProgram.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace qarmel {
namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kCommentTag = "\\COMMENT=";
constexpr std::string_view kNameTag = "\\NAME=";
constexpr std::string_view kFileTag = "\\FILE=";
constexpr std::string_view kStopLine = "\\STOP92\\";

struct BackslashName {
    std::string_view spelling;
    Code code;
};

constexpr BackslashName kBackslashNames[] = {
    {"\\->\\", kStoreArrow}, {"\\(C)\\", kCommentMark}, {"\\(-)\\", 173}, {"\\e\\", 150}, {"\\i\\", 151},
};

std::string pathCodes(std::u16string_view path)
{
    std::string codes;
    codes.reserve(path.size());
    for (const char16_t c : path)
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

// The lines after the first one; a line end at the very end of the file starts no new line.
std::vector<std::string_view> linesAfterStart(std::string_view bytes, std::string_view lineEnd)
{
    std::vector<std::string_view> lines;
    std::size_t begin = kGraphLinkStartLine.size() + lineEnd.size();
    while (begin < bytes.size()) {
        const std::size_t end = std::min(bytes.find(lineEnd, begin), bytes.size());
        lines.push_back(bytes.substr(begin, end - begin));
        begin = end + lineEnd.size();
    }
    return lines;
}

const BackslashName *backslashNameAt(std::string_view text)
{
    for (const auto &name : kBackslashNames) {
        if (text.starts_with(name.spelling))
            return &name;
    }
    return nullptr;
}

// Appends a program line with its backslash names turned into codes.
void appendProgramLine(std::string &text, std::string_view line)
{
    std::size_t begin = 0;
    for (std::size_t backslash; (backslash = line.find('\\', begin)) != std::string_view::npos;) {
        text.append(line.substr(begin, backslash - begin));
        const BackslashName *name = backslashNameAt(line.substr(backslash));
        text.push_back(name ? static_cast<char>(name->code) : '\\');
        begin = backslash + (name ? name->spelling.size() : 1);
    }
    text.append(line.substr(begin));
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
    line(kFileTag, pathCodes(path));
    const std::string_view text = program.text;
    inPieces(text.size(), progress, [&](std::size_t begin, std::size_t end) {
        out.pout(text.substr(begin, end - begin));
    });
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
    const std::vector<std::string_view> lines = linesAfterStart(bytes, *lineEndOf(bytes));

    OpenedProgram opened;
    std::size_t first = 0;
    bool seenComment = false, seenName = false, seenFile = false;
    for (; first < lines.size(); ++first) {
        const std::string_view line = lines[first];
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

    // The program ends at the last \STOP92\ line, so a program line reading \STOP92\ is kept.
    std::size_t stop = lines.size();
    while (stop > first && lines[stop - 1] != kStopLine)
        --stop;
    if (stop == first) {
        opened.warnings.emplace_back(kMissingStopLineWarning);
        stop = lines.size();
    } else {
        --stop;
    }

    std::string &text = opened.program.text;
    inPieces(stop - first, progress, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = first + begin; i < first + end; ++i) {
            if (i > first)
                text.append(kLineEnd);
            appendProgramLine(text, lines[i]);
        }
    });
    if (hadZeroBytes)
        opened.warnings.emplace_back(kZeroBytesWarning);
    return opened;
}

} // namespace qarmel
