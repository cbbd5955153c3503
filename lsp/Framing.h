// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The protocol's framing: each message is a header ("Content-Length: N", other fields ignored,
// lines ended by "\r\n", a blank line after them) and N bytes of JSON.
namespace qarmel::lsp {

// The largest header and body the reader accepts: bounds what one bad message can make it hold.
inline constexpr std::size_t kLongestHeader = 4096;
inline constexpr std::size_t kLongestBody = 256u << 20;

// A message's body, or why the bytes before it were no message.
struct Frame {
    std::string body;
    std::string error; // empty for a message; the body is then empty
};

// Splits the bytes read from the client into messages, whatever pieces they arrive in.
class MessageReader {
public:
    void append(std::string_view bytes);

    // The next whole message, or the next fault; nothing until more bytes arrive.
    std::optional<Frame> next();

    // Bytes held that belong to no message yet.
    std::size_t pending() const { return m_buffer.size() - m_start; }

private:
    std::optional<Frame> readHeader();
    // Drops the bytes before `to`, reporting them as no message.
    Frame skip(std::size_t to, std::string error);
    void compact();

    std::string m_buffer;
    std::size_t m_start = 0; // where the unread bytes begin
    std::optional<std::size_t> m_bodyLength; // the header is read and its body awaited
};

// A message framed for sending.
std::string framed(std::string_view body);

} // namespace qarmel::lsp
