// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/tokens/NumberText.h"

#include "core/tokens/PlausibleReadings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <vector>

namespace qarmel {
namespace {

// A limb stays below 10^9, so a limb times 256 plus a carry stays well inside 64 bits.
constexpr std::uint32_t kLimbBase = 1000000000; // nine decimal digits per limb
constexpr char kExponentMark = '\x95'; // code 149
constexpr char kNegationSign = '\xAD'; // code 173
constexpr std::size_t kMantissaDigits = 14;

Code byteAt(std::string_view bytes, std::size_t i)
{
    return static_cast<Code>(bytes[i]);
}

// Straight into `out`: every integer of more than one byte passes through here.
void appendUnsigned(std::string &out, std::uint64_t value)
{
    // Twenty characters hold the longest 64-bit value, and to_chars writes no terminator.
    char digits[20];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

} // namespace

void appendWideDecimal(std::string &out, std::string_view littleEndian)
{
    std::size_t size = littleEndian.size();
    // Zero bytes at the top add nothing, so they are dropped; with none left, the short path
    // prints 0.
    while (size > 0 && littleEndian[size - 1] == '\0')
        --size;
    if (size <= sizeof(std::uint64_t)) {
        std::uint64_t value = 0;
        // Up to eight bytes fit one 64-bit value, built from the most significant byte down: bytes
        // 2C 01 give 0x012C, printed 300.
        for (std::size_t i = size; i-- > 0;)
            value = value << 8 | byteAt(littleEndian, i);
        appendUnsigned(out, value);
        return;
    }
    // Most significant byte first into base-10^9 limbs, least significant limb first.
    std::vector<std::uint32_t> limbs;
    for (std::size_t i = size; i-- > 0;) {
        // Each byte multiplies the whole limb number by 256 and adds itself. The first byte is
        // nonzero after trimming, so it always pushes a limb, and limbs is never empty below.
        std::uint64_t carry = byteAt(littleEndian, i);
        for (std::uint32_t &limb : limbs) {
            const std::uint64_t value = std::uint64_t{limb} * 256 + carry;
            limb = static_cast<std::uint32_t>(value % kLimbBase);
            carry = value / kLimbBase;
        }
        if (carry > 0)
            limbs.push_back(static_cast<std::uint32_t>(carry));
    }
    appendUnsigned(out, limbs.back());
    for (std::size_t i = limbs.size() - 1; i-- > 0;) {
        const std::size_t before = out.size();
        appendUnsigned(out, limbs[i]);
        // Lower limbs are padded to nine digits: a limb of 42 prints "42" and gets seven zeros in
        // front.
        out.insert(before, 9 - (out.size() - before), '0');
    }
}

void appendInPowerOfTwoBase(std::string &out, std::string_view littleEndian, int bitsPerDigit)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    const std::size_t totalBits = littleEndian.size() * 8;
    const auto digitAt = [&](std::size_t bit) {
        int digit = 0;
        for (int b = bitsPerDigit; b-- > 0;) {
            const std::size_t at = bit + static_cast<std::size_t>(b);
            digit = digit << 1 | ((byteAt(littleEndian, at / 8) >> (at % 8)) & 1);
        }
        return digit;
    };
    const auto step = static_cast<std::size_t>(bitsPerDigit);
    bool leading = true;
    // Digits come from the most significant end, and leading zero digits are skipped; all zero
    // bits, or no bytes, print one 0. For byte 0A in hexadecimal, the top digit 0 is skipped and A
    // prints.
    for (std::size_t bit = totalBits - totalBits % step; bit >= step;) {
        bit -= step;
        const int digit = digitAt(bit);
        if (leading && digit == 0)
            continue;
        leading = false;
        out += kDigits[digit];
    }
    if (leading)
        out += '0';
}

void appendFloatMagnitude(std::string &out, std::string_view nineBytes)
{
    // The sign bit is masked off, and the other fifteen bits hold the exponent offset by 0x4000.
    const int exponent = static_cast<int>((byteAt(nineBytes, 0) & 0x7F) << 8 | byteAt(nineBytes, 1)) - 0x4000;
    char digits[kMantissaDigits];
    for (std::size_t i = 0; i < kMantissaDigits; ++i) {
        const Code pair = byteAt(nineBytes, 2 + i / 2);
        digits[i] = static_cast<char>('0' + (i % 2 == 0 ? pair >> 4 : pair & 0x0F));
    }
    std::size_t count = kMantissaDigits;
    // Trailing zeros are trimmed but one digit is kept, so an all-zero mantissa prints "0.".
    while (count > 1 && digits[count - 1] == '0')
        --count;
    const std::string_view mantissa(digits, count);
    if (count == 1 && digits[0] == '0') {
        out += "0.";
        return;
    }
    if (exponent < plausible::kLeastPositionalExponent || exponent > plausible::kMostPositionalExponent) {
        // Mantissa 15 with exponent -5 prints 1, '.', 5, the exponent mark, the negation sign,
        // then 5.
        out += mantissa.substr(0, 1);
        out += '.';
        out += mantissa.substr(1);
        out += kExponentMark;
        if (exponent < 0)
            out += kNegationSign;
        out += std::to_string(exponent < 0 ? -exponent : exponent);
        return;
    }
    if (exponent < 0) {
        out += '.';
        // Exponent e below zero puts -e-1 zeros after the point: mantissa 1 with exponent -3 gives
        // ".001".
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += mantissa;
        return;
    }
    // Mantissa 125 with exponent 1 gives "12.5"; mantissa 3 with exponent 2 is padded to "300.".
    const auto whole = static_cast<std::size_t>(exponent) + 1;
    out += mantissa.substr(0, std::min(whole, count));
    if (whole > count)
        out.append(whole - count, '0');
    out += '.';
    if (whole < count)
        out += mantissa.substr(whole);
}

} // namespace qarmel
