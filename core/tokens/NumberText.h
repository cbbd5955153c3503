// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Numbers of tokenized programs as the calculator prints them.
namespace qarmel {

// A magnitude of any number of bytes: appendDecimal without its one-byte shortcut.
void appendWideDecimal(std::string &out, std::string_view littleEndian);

// A magnitude stored little-endian (first byte least significant), in decimal; no bytes is 0.
// Inline for one byte, the size of most integers of a program.
inline void appendDecimal(std::string &out, std::string_view littleEndian)
{
    if (littleEndian.size() != 1) {
        appendWideDecimal(out, littleEndian);
        return;
    }
    const auto value = static_cast<unsigned char>(littleEndian.front());
    if (value >= 100)
        out.push_back(static_cast<char>('0' + value / 100));
    if (value >= 10)
        out.push_back(static_cast<char>('0' + value / 10 % 10));
    out.push_back(static_cast<char>('0' + value % 10));
}

// The same magnitude in binary (`bitsPerDigit` 1) or hexadecimal (4, capital digits).
void appendInPowerOfTwoBase(std::string &out, std::string_view littleEndian, int bitsPerDigit);

// A float's 9 bytes (sign and exponent word, 7 bytes of BCD digits), without its sign.
void appendFloatMagnitude(std::string &out, std::string_view nineBytes);

} // namespace qarmel
