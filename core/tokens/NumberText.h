#pragma once

#include <string>
#include <string_view>

// Numbers of tokenized programs as the calculator prints them.
namespace qarmel {

// A magnitude stored little-endian (first byte least significant), in decimal; no bytes is 0.
void appendDecimal(std::string &out, std::string_view littleEndian);

// The same magnitude in binary (`bitsPerDigit` 1) or hexadecimal (4, capital digits).
void appendInPowerOfTwoBase(std::string &out, std::string_view littleEndian, int bitsPerDigit);

// A float's 9 bytes (sign and exponent word, 7 bytes of BCD digits), without its sign.
void appendFloatMagnitude(std::string &out, std::string_view nineBytes);

} // namespace qarmel
