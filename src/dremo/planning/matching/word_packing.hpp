#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

namespace dremo::planning {

/// Lists of objects packed into one 64-bit word each: every object in the bits the
/// largest object packed needs (at least one), the first object in the highest bits.
/// Words of lists of one length compare as the lists do, lexicographically, and are equal
/// exactly when the lists are.
class WordPacking
{
public:
    /// For objects up to `largest`.
    explicit constexpr WordPacking(std::uint32_t largest = 0) noexcept :
        m_bits(std::max<std::uint32_t>(1, static_cast<std::uint32_t>(std::bit_width(largest))))
    {
    }
    /// For objects below `bound`.
    static constexpr WordPacking below(std::uint32_t bound) noexcept { return WordPacking(bound == 0 ? 0 : bound - 1); }

    constexpr std::uint32_t bits() const noexcept { return m_bits; }
    /// Whether lists of `length` objects fit in a word.
    constexpr bool fits(std::size_t length) const noexcept { return length * m_bits <= 64; }

    /// The word of a list that fits.
    constexpr std::uint64_t pack(std::span<const std::uint32_t> objects) const noexcept
    {
        std::uint64_t word = 0;
        for (const auto object : objects)
            word = (word << m_bits) | object;
        return word;
    }
    /// The list of `objects.size()` objects packed into `word`.
    constexpr void unpack(std::uint64_t word, std::span<std::uint32_t> objects) const noexcept
    {
        const auto mask = (std::uint64_t(1) << m_bits) - 1;
        for (auto i = objects.size(); i-- > 0; word >>= m_bits)
            objects[i] = static_cast<std::uint32_t>(word & mask);
    }

private:
    std::uint32_t m_bits;
};

}
