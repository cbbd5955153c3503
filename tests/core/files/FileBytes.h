#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

} // namespace qarmel::test
