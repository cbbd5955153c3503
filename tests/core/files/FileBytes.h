// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Test files built by hand from the published layout, independently of the writers.
namespace qarmel::test {

// "2A 2A 54" -> the bytes 0x2A 0x2A 0x54.
inline std::string hexBytes(std::string_view hex)
{
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ')
            continue;
        bytes.push_back(static_cast<char>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
        ++i;
    }
    return bytes;
}

inline std::string zeroPadded(std::string_view field, std::size_t width)
{
    return std::string(field) + std::string(width - field.size(), '\0');
}

inline std::string littleEndian(std::uint32_t value, int width)
{
    std::string bytes;
    for (int i = 0; i < width; ++i)
        bytes.push_back(static_cast<char>(value >> (8 * i)));
    return bytes;
}

// A single-variable file holding a program in text form; each field can be spoiled on purpose.
struct VariableFileFixture {
    std::string signature = "**TI92P*";
    std::string folder = "main";
    std::string name = "prog1";
    unsigned char type = 0x12;
    std::string text = "()\rPrgm\r\rEndPrgm"; // calculator text: lines separated by 13
    unsigned char flag1 = 0x08; // text form
    std::optional<std::string> body; // replaces the text-form body when set
    std::optional<std::uint16_t> checksum; // replaces the right checksum when set
    std::size_t cutFromEnd = 0;
    std::string appended;

    std::string variableBody() const
    {
        if (body)
            return *body;
        return text + std::string("\0\0\0\x19\xE4\xE5\0\0", 8) + static_cast<char>(flag1) + "\xDC";
    }

    std::uint16_t rightChecksum() const
    {
        const std::string b = variableBody();
        unsigned sum = (b.size() >> 8 & 0xFF) + (b.size() & 0xFF);
        for (const char c : b)
            sum += static_cast<unsigned char>(c);
        return static_cast<std::uint16_t>(sum);
    }

    std::string bytes() const
    {
        const std::string b = variableBody();
        std::string file = signature + std::string("\x01\x00", 2) + zeroPadded(folder, 8) + std::string(40, '\0')
                           + littleEndian(1, 2) + littleEndian(0x52, 4) + zeroPadded(name, 8) + static_cast<char>(type)
                           + std::string(3, '\0') + littleEndian(0x58 + b.size() + 2, 4) + "\xA5\x5A"
                           + std::string(4, '\0');
        file += static_cast<char>(b.size() >> 8);
        file += static_cast<char>(b.size() & 0xFF);
        file += b + littleEndian(checksum.value_or(rightChecksum()), 2) + appended;
        return file.substr(0, file.size() - cutFromEnd);
    }
};

// A text-form body for `text` (calculator text, lines separated by 13).
inline std::string textFormBody(const std::string &text, bool function = false)
{
    return text + std::string("\0\0\0", 3) + (function ? "\x17" : "\x19") + std::string("\xE4\xE5\0\0\x08\xDC", 6);
}

// One entry of a variable table: a folder (type 0x1F, no body) or a variable and its body.
struct TableEntry {
    std::string name;
    unsigned char type = 0x12;
    std::string body;
    // Moves the entry's data offset past the end of the file.
    bool offsetOutsideFile = false;
};

// A file with a table of any layout, single or group, built from the published layout: header,
// 16-byte entries, the file size and A5 5A, then each variable's data (four zero bytes, size word,
// body, checksum). A folder entry points at the data of the variable after it.
inline std::string tableFile(const std::vector<TableEntry> &entries, std::string signature = "**TI89**")
{
    const std::size_t dataStart = 0x3C + 16 * entries.size() + 6;
    std::vector<std::size_t> offsets;
    std::size_t offset = dataStart;
    for (const TableEntry &entry : entries) {
        offsets.push_back(offset);
        if (entry.type != 0x1F)
            offset += 4 + 2 + entry.body.size() + 2;
    }
    std::string file = signature + std::string("\x01\x00", 2) + zeroPadded("main", 8) + std::string(40, '\0')
                       + littleEndian(static_cast<std::uint32_t>(entries.size()), 2);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const TableEntry &entry = entries[i];
        const std::size_t at = entry.offsetOutsideFile ? 0xFFFFFF : offsets[i];
        file += littleEndian(static_cast<std::uint32_t>(at), 4) + zeroPadded(entry.name, 8)
                + static_cast<char>(entry.type) + std::string(3, '\0');
    }
    file += littleEndian(static_cast<std::uint32_t>(offset), 4) + "\xA5\x5A";
    for (const TableEntry &entry : entries) {
        if (entry.type == 0x1F)
            continue;
        const std::string &b = entry.body;
        unsigned sum = (b.size() >> 8 & 0xFF) + (b.size() & 0xFF);
        for (const char c : b)
            sum += static_cast<unsigned char>(c);
        file += std::string(4, '\0') + static_cast<char>(b.size() >> 8) + static_cast<char>(b.size() & 0xFF) + b
                + littleEndian(sum & 0xFFFF, 2);
    }
    return file;
}

} // namespace qarmel::test
