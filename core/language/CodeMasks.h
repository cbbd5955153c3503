// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/text/CharacterCodes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Where a few codes stand among 64 codes of program text, one bit per code (SSE2 compares where the
// processor has them: sixteen codes to a byte compare and a movemask): a scan can then take a
// block's strings, comments and stops apart with a few word operations instead of a branch per code.
namespace qarmel {

inline constexpr std::size_t kMaskWidth = 64;

// Codes that share one mask, where a scan treats them alike.
template <Code... codes>
struct AnyOf {
    static constexpr bool holds(char c) { return ((static_cast<Code>(c) == codes) || ...); }

#if defined(__SSE2__)
    // A byte of all ones for each of the sixteen codes that is one of `codes`.
    static __m128i sameIn(__m128i sixteen)
    {
        __m128i same = _mm_setzero_si128();
        ((same = _mm_or_si128(same, _mm_cmpeq_epi8(sixteen, _mm_set1_epi8(static_cast<char>(codes))))), ...);
        return same;
    }
#endif
};

namespace detail {

// Code by code, where the processor has no SSE2; compiled everywhere so that the tests check it
// against the SSE2 path.
template <typename... Sets>
std::array<std::uint64_t, sizeof...(Sets)> plainBlockMasks(const char *block)
{
    std::array<std::uint64_t, sizeof...(Sets)> masks{};
    for (std::size_t at = 0; at < kMaskWidth; ++at) {
        std::size_t i = 0;
        ((masks[i++] |= std::uint64_t{Sets::holds(block[at])} << at), ...);
    }
    return masks;
}

template <typename... Sets>
[[gnu::always_inline]] inline std::array<std::uint64_t, sizeof...(Sets)> fullBlockMasks(const char *block)
{
#if defined(__SSE2__)
    std::array<std::uint64_t, sizeof...(Sets)> masks{};
#pragma GCC unroll 4
    for (std::size_t part = 0; part < kMaskWidth; part += sizeof(__m128i)) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(block + part));
        const auto bits = [&](__m128i same) {
            return std::uint64_t{static_cast<std::uint16_t>(_mm_movemask_epi8(same))} << part;
        };
        std::size_t i = 0;
        ((masks[i++] |= bits(Sets::sameIn(sixteen))), ...);
    }
    return masks;
#else
    return plainBlockMasks<Sets...>(block);
#endif
}

} // namespace detail

// For each set of codes (AnyOf), the mask of where its codes stand in text[from, from + 64): bit i
// for text[from + i]. Past the text's end no bit is set.
template <typename... Sets>
[[gnu::always_inline]] inline std::array<std::uint64_t, sizeof...(Sets)> codeMasks(std::string_view text,
                                                                                   std::size_t from)
{
    const std::size_t count = std::min(kMaskWidth, text.size() - from);
    if (count == kMaskWidth)
        return detail::fullBlockMasks<Sets...>(text.data() + from);
    std::array<char, kMaskWidth> padded{};
    std::memcpy(padded.data(), text.data() + from, count);
    std::array<std::uint64_t, sizeof...(Sets)> masks = detail::fullBlockMasks<Sets...>(padded.data());
    for (std::uint64_t &mask : masks)
        mask &= (std::uint64_t{1} << count) - 1;
    return masks;
}

// Where the first code of `Set` stands in text[from, end), or the text's end (from <= end):
// sixteen codes to an SSE2 compare where the processor has SSE2, so that a long string is
// passed in a few steps.
template <typename Set>
std::size_t firstOf(std::string_view text, std::size_t from)
{
#if defined(__SSE2__)
    for (; text.size() - from >= sizeof(__m128i); from += sizeof(__m128i)) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text.data() + from));
        if (const auto bits = static_cast<unsigned>(_mm_movemask_epi8(Set::sameIn(sixteen))); bits != 0)
            return from + static_cast<std::size_t>(std::countr_zero(bits));
    }
#endif
    for (; from < text.size(); ++from) {
        if (Set::holds(text[from]))
            return from;
    }
    return text.size();
}

} // namespace qarmel
