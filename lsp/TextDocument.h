// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

// An open document as the client sends it (UTF-8 text with the calculator's look-alike
// characters) and as the language reads it (calculator codes, as `qarmel check` reads the same
// text from a file). Positions cross between the two a line at a time: both have the same lines.
namespace qarmel::lsp {

// How the client counts a line's characters.
enum class PositionEncoding { Utf16, Utf8 };

struct Position {
    int line = 0;
    int character = 0;
    friend bool operator==(const Position &, const Position &) = default;
};

// A character of the text that has no calculator code, left out of the program.
struct LeftOutCharacter {
    Position start;
    Position end;
    std::string character; // UTF-8
};

class TextDocument {
public:
    TextDocument(std::string text, PositionEncoding encoding);

    // Replaces the text between two positions (clamped to the text, as the protocol asks).
    void replace(Position start, Position end, std::string_view text);
    void replaceAll(std::string text);

    const std::string &text() const { return m_text; }
    // The calculator codes, lines broken by "\r\n".
    const std::string &program() const { return m_program; }

    // Where a program position lies in the client's text, and the reverse; a position inside a
    // spelling such as "->" counts as after it.
    Position positionOf(int programPosition) const;
    // The same for many positions in one pass over their lines; in the order given.
    std::vector<Position> positionsOf(std::span<const int> programPositions) const;
    int programPositionOf(Position position) const;
    Position end() const;

    std::vector<LeftOutCharacter> leftOutCharacters() const;

private:
    void rebuild();
    std::string_view textLine(std::size_t line) const;
    std::string_view programLine(std::size_t line) const;
    std::size_t textOffsetOf(Position position) const;
    int charactersBefore(std::string_view line, std::size_t byte) const;
    void placeOnLine(std::size_t line, std::span<const int> programPositions, std::span<const std::size_t> ascending,
                     std::vector<Position> &positions) const;

    PositionEncoding m_encoding;
    std::string m_text;
    std::string m_program;
    std::vector<int> m_textLines; // where each line of the text starts
    std::vector<int> m_programLines; // where each line of the program starts
};

} // namespace qarmel::lsp
