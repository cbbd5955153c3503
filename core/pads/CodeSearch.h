#pragma once

#include "core/text/CharacterCodes.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// Finds the first of a few codes in program text sixteen codes at a time (as a vector compare
// where the processor has one): a scan that stops only at quotes, store arrows and statement ends
// passes the codes between them without a branch each.
namespace qarmel {
namespace detail {

using SixteenCodes = Code __attribute__((vector_size(16)));
using TwoWords = std::uint64_t __attribute__((vector_size(16)));

// The index in memory order of the first byte set in `marks` (not 0), a word of 0x00 and 0xFF bytes.
inline std::size_t firstMarkedByte(std::uint64_t marks)
{
    if constexpr (std::endian::native == std::endian::little)
        return static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    else
        return static_cast<std::size_t>(std::countl_zero(marks)) / 8;
}

} // namespace detail

// The position of the first of `codes` in `text` at or after `from`, or text.size() for none.
template <Code... codes>
std::size_t findFirstOf(std::string_view text, std::size_t from)
{
    using detail::SixteenCodes;
    std::size_t p = from;
    for (; p + sizeof(SixteenCodes) <= text.size(); p += sizeof(SixteenCodes)) {
        SixteenCodes block;
        std::memcpy(&block, text.data() + p, sizeof block);
        const auto found = reinterpret_cast<detail::TwoWords>(((block == codes) | ...));
        if (found[0] != 0)
            return p + detail::firstMarkedByte(found[0]);
        if (found[1] != 0)
            return p + 8 + detail::firstMarkedByte(found[1]);
    }
    for (; p < text.size(); ++p) {
        if (((static_cast<Code>(text[p]) == codes) || ...))
            return p;
    }
    return text.size();
}

} // namespace qarmel
