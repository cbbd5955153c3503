// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/Framing.h"

#include <algorithm>
#include <charconv>

namespace qarmel::lsp {
namespace {

constexpr std::string_view kHeaderEnd = "\r\n\r\n";
constexpr std::string_view kLengthField = "content-length";

bool sameFieldName(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

struct HeaderFields {
    std::optional<std::size_t> length;
    std::string error;
};

// The Content-Length of a header (its lines without the blank one after them).
HeaderFields parseHeader(std::string_view header)
{
    HeaderFields fields;
    while (!header.empty()) {
        const std::size_t lineEnd = std::min(header.find("\r\n"), header.size());
        const std::string_view line = header.substr(0, lineEnd);
        header.remove_prefix(std::min(lineEnd + 2, header.size()));
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos)
            return {{}, "A header line has no colon."};
        if (!sameFieldName(trimmed(line.substr(0, colon)), kLengthField))
            continue;
        const std::string_view value = trimmed(line.substr(colon + 1));
        std::size_t length = 0;
        const auto [end, fault] = std::from_chars(value.data(), value.data() + value.size(), length);
        if (fault != std::errc{} || end != value.data() + value.size() || value.empty())
            return {{}, "The Content-Length is not a number."};
        if (length > kLongestBody)
            return {{}, "The Content-Length is larger than the server accepts."};
        fields.length = length;
    }
    if (!fields.length)
        fields.error = "The header has no Content-Length.";
    return fields;
}

} // namespace

void MessageReader::append(std::string_view bytes)
{
    compact();
    m_buffer.append(bytes);
}

std::optional<Frame> MessageReader::next()
{
    if (!m_bodyLength) {
        if (auto fault = readHeader())
            return fault;
        if (!m_bodyLength)
            return std::nullopt;
    }
    if (pending() < *m_bodyLength)
        return std::nullopt;
    Frame frame{m_buffer.substr(m_start, *m_bodyLength), {}};
    m_start += *m_bodyLength;
    m_bodyLength.reset();
    return frame;
}

// Reads the header at the unread bytes' start; gives a fault when they hold no proper one. A fault
// drops bytes up to the next "Content-Length" field, where a message may start again (a body
// shorter than its header said leaves its tail before the next header).
std::optional<Frame> MessageReader::readHeader()
{
    const std::string_view unread = std::string_view(m_buffer).substr(m_start);
    const std::size_t end = unread.find(kHeaderEnd);
    if (end == std::string_view::npos) {
        if (unread.size() <= kLongestHeader)
            return std::nullopt;
        return skip(unread.size() - kLongestHeader / 2, "The header is longer than the server accepts.");
    }
    const std::string_view header = unread.substr(0, end);
    for (std::size_t field = 1; field < header.size(); ++field) {
        if (sameFieldName(header.substr(field, kLengthField.size()), kLengthField) && header[field - 1] != '\n')
            return skip(field, "Bytes before the header belong to no message.");
    }
    const HeaderFields fields = parseHeader(header);
    if (!fields.error.empty())
        return skip(end + kHeaderEnd.size(), fields.error);
    m_start += end + kHeaderEnd.size();
    m_bodyLength = fields.length;
    return std::nullopt;
}

Frame MessageReader::skip(std::size_t to, std::string error)
{
    m_start += to;
    return {{}, std::move(error)};
}

// Unread bytes move to the buffer's start once the read ones are the larger part, so that the
// buffer holds at most twice the unread bytes and each byte moves a bounded number of times.
void MessageReader::compact()
{
    if (m_start > 0 && m_start >= m_buffer.size() - m_start) {
        m_buffer.erase(0, m_start);
        m_start = 0;
    }
}

std::string framed(std::string_view body)
{
    std::string message = "Content-Length: " + std::to_string(body.size()) + std::string(kHeaderEnd);
    message.append(body);
    return message;
}

} // namespace qarmel::lsp
