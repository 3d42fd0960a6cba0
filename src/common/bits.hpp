#pragma once

#include <bit>
#include <cstdint>

namespace quon {

/// Set bits of a word. Without a population-count instruction in the target, std::popcount
/// calls a library routine; the arithmetic form costs less than that call.
constexpr std::uint32_t count_bits(std::uint64_t v) noexcept
{
#if defined(__POPCNT__)
    return static_cast<std::uint32_t>(std::popcount(v));
#else
    v = v - ((v >> 1) & 0x5555555555555555ULL);
    v = (v & 0x3333333333333333ULL) + ((v >> 2) & 0x3333333333333333ULL);
    return static_cast<std::uint32_t>((((v + (v >> 4)) & 0x0F0F0F0F0F0F0F0FULL) * 0x0101010101010101ULL) >> 56);
#endif
}

constexpr std::uint32_t count_bits(std::uint32_t v) noexcept { return count_bits(std::uint64_t(v)); }

}
