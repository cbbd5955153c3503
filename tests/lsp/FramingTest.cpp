// SPDX-License-Identifier: GPL-3.0-or-later
#include "lsp/Framing.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qarmel::lsp {
namespace {

// What the reader made of the bytes: "body:..." or "fault" (faults in a row count once: how many
// pieces a stretch of garbage is dropped in depends on how it arrives).
std::vector<std::string> readAll(const std::string &bytes, std::size_t piece)
{
    MessageReader reader;
    std::vector<std::string> read;
    // Cuts the bytes into pieces of piece bytes, the last maybe shorter, and drains every complete
    // frame after each piece, so a frame split across pieces waits in the reader until the rest
    // arrives.
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        reader.append(std::string_view(bytes).substr(at, piece));
        while (const auto frame = reader.next()) {
            // A frame whose error is not empty counts as a fault, and its body is not looked at.
            const std::string entry = frame->error.empty() ? "body:" + frame->body : "fault";
            if (entry != "fault" || read.empty() || read.back() != "fault")
                read.push_back(entry);
        }
    }
    return read;
}

using Read = std::vector<std::string>;

TEST(Framing, SplitsMessagesAndReportsFaultsThenGoesOn)
{
    struct Case {
        const char *name;
        std::string bytes;
        Read read;
    };
    // Each broken case is followed by this well-formed message, so the expected "body:{}" shows
    // the reader finds its way back after the fault.
    const std::string next = framed("{}");
    // With Content-Length 1, "length too short" gives the body "{", and the "}" left in front of
    // the next header is then read as a fault.
    const Case cases[] = {
        {"one message", framed("{\"a\":1}"), {"body:{\"a\":1}"}},
        {"two messages", framed("[1]") + framed("[2]"), {"body:[1]", "body:[2]"}},
        {"other fields, any case", "Content-Type: x\r\ncontent-length:  2 \r\n\r\n{}", {"body:{}"}},
        {"empty body", "Content-Length: 0\r\n\r\n" + next, {"body:", "body:{}"}},
        {"body not complete", "Content-Length: 5\r\n\r\n{}", {}},
        {"header not complete", "Content-Length: 5\r\n", {}},
        {"no Content-Length", "Content-Type: x\r\n\r\n" + next, {"fault", "body:{}"}},
        {"length not a number", "Content-Length: 2x\r\n\r\n" + next, {"fault", "body:{}"}},
        {"negative length", "Content-Length: -2\r\n\r\n" + next, {"fault", "body:{}"}},
        {"length too large", "Content-Length: 99999999999999999999\r\n\r\n" + next, {"fault", "body:{}"}},
        {"line without colon", "Hello\r\n\r\n" + next, {"fault", "body:{}"}},
        {"bytes before a header", "xyz" + next, {"fault", "body:{}"}},
        {"length too short", "Content-Length: 1\r\n\r\n{}" + next, {"body:{", "fault", "body:{}"}},
        {"header without end", std::string(kLongestHeader + 100, 'x') + next, {"fault", "body:{}"}},
    };
    for (const Case &c : cases) {
        // Each case is read whole (one piece longer than the input), byte by byte, and in pieces
        // of 7, which cut headers and bodies at different places; the result must not depend on
        // where the cuts fall.
        for (const std::size_t piece : {c.bytes.size() + 1, std::size_t{1}, std::size_t{7}}) {
            SCOPED_TRACE(std::string(c.name) + ", pieces of " + std::to_string(piece));
            EXPECT_EQ(readAll(c.bytes, piece), c.read);
        }
    }
}

TEST(Framing, HoldsNoMoreThanTheUnreadBytes)
{
    MessageReader reader;
    const std::string message = framed(std::string(1000, ' '));
    for (int i = 0; i < 1000; ++i) {
        // After each whole message is appended and read, no byte may be left held.
        reader.append(message);
        ASSERT_TRUE(reader.next());
        ASSERT_EQ(reader.pending(), 0u);
    }
    std::string garbage(100000, 'x');
    reader.append(garbage);
    while (reader.next()) {}
    // Garbage with no header end is dropped as it comes, so at most kLongestHeader bytes stay
    // waiting, however much arrives.
    EXPECT_LE(reader.pending(), kLongestHeader);
}

} // namespace
} // namespace qarmel::lsp
