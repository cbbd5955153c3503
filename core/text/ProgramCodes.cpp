// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/text/ProgramCodes.h"

#include "core/text/ProgramLines.h"

#include <algorithm>
#include <cstring>

namespace qarmel {

namespace {

// Room made at a time: one memory move of the rest buys this many typed codes.
constexpr std::size_t kLeastRoom = 4096;

bool breaksLines(std::string_view codes)
{
    return codes.find_first_of("\r\n") != std::string_view::npos;
}

} // namespace

void ProgramCodes::assign(std::string_view codes)
{
    m_buffer.assign(codes);
    m_roomStart = m_buffer.size();
    m_roomLength = 0;
}

const std::string &ProgramCodes::whole() const
{
    if (m_roomLength > 0) {
        const std::size_t after = m_roomStart + m_roomLength;
        std::memmove(m_buffer.data() + m_roomStart, m_buffer.data() + after, m_buffer.size() - after);
        m_buffer.resize(m_buffer.size() - m_roomLength);
        m_roomStart = m_buffer.size();
        m_roomLength = 0;
    }
    return m_buffer;
}

void ProgramCodes::shrinkToFit()
{
    whole();
    m_buffer.shrink_to_fit();
}

std::string_view ProgramCodes::line(std::size_t from, std::size_t length) const
{
    from = std::min(from, size());
    length = std::min(length, size() - from);
    if (from + length <= m_roomStart)
        return std::string_view(m_buffer).substr(from, length);
    if (from >= m_roomStart)
        return std::string_view(m_buffer).substr(from + m_roomLength, length);
    // Only a run across line breaks reaches over the room.
    return std::string_view(whole()).substr(from, length);
}

std::string_view ProgramCodes::restOfLine(std::size_t from) const
{
    from = std::min(from, size());
    return line(from, nextLineStart(from) - from);
}

std::size_t ProgramCodes::nextLineStart(std::size_t from) const
{
    // The room starts a line, so a line before it ends before it.
    const bool beforeRoom = from < m_roomStart;
    const std::size_t shift = beforeRoom ? 0 : m_roomLength;
    const std::size_t end = beforeRoom ? m_roomStart : m_buffer.size();
    return lineFrom(std::string_view(m_buffer).substr(0, end), from + shift).next - shift;
}

void ProgramCodes::moveRoom(std::size_t at, std::size_t length)
{
    if (m_roomLength < length) {
        whole();
        const std::size_t room = std::max({length, kLeastRoom, m_buffer.size() / 8});
        const std::size_t codes = m_buffer.size();
        m_buffer.resize(codes + room);
        std::memmove(m_buffer.data() + at + room, m_buffer.data() + at, codes - at);
        m_roomStart = at;
        m_roomLength = room;
        return;
    }
    char *data = m_buffer.data();
    if (at < m_roomStart)
        std::memmove(data + at + m_roomLength, data + at, m_roomStart - at);
    else if (at > m_roomStart)
        std::memmove(data + m_roomStart, data + m_roomStart + m_roomLength, at - m_roomStart);
    m_roomStart = at;
}

void ProgramCodes::replace(std::size_t from, std::size_t removed, std::string_view inserted)
{
    from = std::min(from, size());
    removed = std::min(removed, size() - from);
    const std::size_t to = from + removed;
    // A change that could make or break a line break goes the plain way.
    const bool withinLine = !breaksLines(inserted) && !breaksLines(line(from, removed))
                            && (from == 0 || line(from - 1, 1) != "\r") && (to == size() || line(to, 1) != "\n");
    if (!withinLine) {
        whole();
        m_buffer.replace(from, removed, inserted);
        m_roomStart = m_buffer.size();
        return;
    }
    // The room moves to the next line's start; the line's tail from the change on moves by the difference.
    const std::size_t lineEnd = nextLineStart(from);
    const std::size_t grown = inserted.size() > removed ? inserted.size() - removed : 0;
    moveRoom(lineEnd, grown);
    char *data = m_buffer.data();
    std::memmove(data + from + inserted.size(), data + to, lineEnd - to);
    std::memcpy(data + from, inserted.data(), inserted.size());
    m_roomStart = lineEnd - removed + inserted.size();
    m_roomLength = m_roomLength + removed - inserted.size();
}

} // namespace qarmel
