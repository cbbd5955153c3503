// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace qarmel {

// A program's codes, kept so that typing in a long program is cheap. Unused room follows the
// line last changed, so a change within a line moves that line's tail into it rather than every
// code after the change. The room always starts a line (or ends the codes): a line, or a piece
// of one, reads as one run. Reading the whole closes the room, which the next change within a
// line opens again.
class ProgramCodes {
public:
    void assign(std::string_view codes);
    // As std::string::replace, with `from` and `removed` kept within the codes.
    void replace(std::size_t from, std::size_t removed, std::string_view inserted);
    std::size_t size() const { return m_buffer.size() - m_roomLength; }

    // The codes from `from` on, up to `length` of them, within one line and its line break.
    std::string_view line(std::size_t from, std::size_t length) const;
    // The codes from `from` to the end of its line, its line break included.
    std::string_view restOfLine(std::size_t from) const;
    // All the codes, the room closed.
    const std::string &whole() const;
    void shrinkToFit();

private:
    // Moves the room to start at `at`, a line's start or the end, and makes it at least `length` long.
    void moveRoom(std::size_t at, std::size_t length);
    // Where the line holding `from` ends, after its line break; the end of the codes for the last.
    std::size_t nextLineStart(std::size_t from) const;

    // The codes before the room, the room, the codes after it.
    mutable std::string m_buffer;
    mutable std::size_t m_roomStart = 0;
    mutable std::size_t m_roomLength = 0;
};

} // namespace qarmel
