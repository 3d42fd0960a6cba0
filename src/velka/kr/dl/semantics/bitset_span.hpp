#pragma once

// Word-wise operations on the bit sets of concept denotations and role rows: arrays of
// u32 words, bit i in word i / 32 at position i % 32 (least significant first), ceil(n/32)
// words for n bits. Bits at positions n and above are kept 0 so that equal sets have equal
// words; the two operations that fill whole words clear them again.

#include "common/bits.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace velka::kr::dl::semantics {

using quon::count_bits;

constexpr std::uint32_t num_words(std::uint32_t n) noexcept { return (n + 31) / 32; }

/// Mask of the valid bits of the last word of an n-bit set (all ones when n is a multiple of 32).
constexpr std::uint32_t last_word_mask(std::uint32_t n) noexcept { return (n % 32) ? ((std::uint32_t(1) << (n % 32)) - 1) : 0xFFFFFFFFu; }

/// Read-only view {words, bit count}.
struct ConstBitsetSpan
{
    const std::uint32_t* words = nullptr;
    std::uint32_t n = 0;

    std::uint32_t num_words() const noexcept { return semantics::num_words(n); }
    bool test(std::uint32_t i) const noexcept { return (words[i / 32] >> (i % 32)) & 1u; }

    bool any() const noexcept
    {
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            if (words[w])
                return true;
        return false;
    }
    std::uint64_t count() const noexcept
    {
        std::uint64_t c = 0;
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            c += count_bits(words[w]);
        return c;
    }
    bool is_subset_of(const std::uint32_t* other) const noexcept
    {
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            if (words[w] & ~other[w])
                return false;
        return true;
    }
    bool intersects(const std::uint32_t* other) const noexcept
    {
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            if (words[w] & other[w])
                return true;
        return false;
    }
    /// Lowest set bit below n, or 0xFFFFFFFF.
    std::uint32_t find_first() const noexcept { return find_from(0); }
    /// Lowest set bit above i, or 0xFFFFFFFF.
    std::uint32_t find_next(std::uint32_t i) const noexcept { return i + 1 >= n ? npos : find_from(i + 1); }

    /// Calls f(i) for every set bit i, ascending.
    template<typename Fn>
    void for_each(Fn&& f) const
    {
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            for (auto bits = words[w]; bits; bits &= bits - 1)
                f(w * 32 + static_cast<std::uint32_t>(std::countr_zero(bits)));
    }

    friend bool operator==(const ConstBitsetSpan& a, const ConstBitsetSpan& b) noexcept
    {
        if (a.n != b.n)
            return false;
        for (std::uint32_t w = 0, end = a.num_words(); w < end; ++w)
            if (a.words[w] != b.words[w])
                return false;
        return true;
    }

    static constexpr std::uint32_t npos = 0xFFFFFFFF;

private:
    std::uint32_t find_from(std::uint32_t i) const noexcept
    {
        if (i >= n)
            return npos;
        std::uint32_t w = i / 32;
        auto bits = words[w] & (0xFFFFFFFFu << (i % 32));
        const auto end = num_words();
        while (true)
        {
            if (bits)
            {
                const auto found = w * 32 + static_cast<std::uint32_t>(std::countr_zero(bits));
                return found < n ? found : npos;
            }
            if (++w >= end)
                return npos;
            bits = words[w];
        }
    }
};

/// Writable view {words, bit count}.
struct BitsetSpan
{
    std::uint32_t* words = nullptr;
    std::uint32_t n = 0;

    operator ConstBitsetSpan() const noexcept { return { words, n }; }
    std::uint32_t num_words() const noexcept { return semantics::num_words(n); }

    void set(std::uint32_t i) const noexcept { words[i / 32] |= std::uint32_t(1) << (i % 32); }
    void reset(std::uint32_t i) const noexcept { words[i / 32] &= ~(std::uint32_t(1) << (i % 32)); }
    bool test(std::uint32_t i) const noexcept { return (words[i / 32] >> (i % 32)) & 1u; }

    void set_all() const noexcept
    {
        const auto end = num_words();
        for (std::uint32_t w = 0; w < end; ++w)
            words[w] = 0xFFFFFFFFu;
        if (end)
            words[end - 1] &= last_word_mask(n);
    }
    void flip_all() const noexcept
    {
        const auto end = num_words();
        for (std::uint32_t w = 0; w < end; ++w)
            words[w] = ~words[w];
        if (end)
            words[end - 1] &= last_word_mask(n);
    }
    void assign(const std::uint32_t* other) const noexcept
    {
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            words[w] = other[w];
    }
    void operator&=(const std::uint32_t* other) const noexcept
    {
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            words[w] &= other[w];
    }
    void operator|=(const std::uint32_t* other) const noexcept
    {
        for (std::uint32_t w = 0, end = num_words(); w < end; ++w)
            words[w] |= other[w];
    }
};

/// Read-only view of an n x n relation: n rows of num_words(n) words, row a holding the b with (a, b).
struct ConstRoleSpan
{
    const std::uint32_t* words = nullptr;
    std::uint32_t n = 0;

    std::uint32_t row_words() const noexcept { return semantics::num_words(n); }
    std::size_t size() const noexcept { return std::size_t(n) * row_words(); }
    ConstBitsetSpan row(std::uint32_t a) const noexcept { return { words + std::size_t(a) * row_words(), n }; }

    bool any_pair() const noexcept
    {
        for (std::size_t w = 0, end = size(); w < end; ++w)
            if (words[w])
                return true;
        return false;
    }
    std::uint64_t count_pairs() const noexcept
    {
        std::uint64_t c = 0;
        for (std::size_t w = 0, end = size(); w < end; ++w)
            c += count_bits(words[w]);
        return c;
    }
};

/// Writable view of an n x n relation.
struct RoleSpan
{
    std::uint32_t* words = nullptr;
    std::uint32_t n = 0;

    operator ConstRoleSpan() const noexcept { return { words, n }; }
    std::uint32_t row_words() const noexcept { return semantics::num_words(n); }
    std::size_t size() const noexcept { return std::size_t(n) * row_words(); }
    BitsetSpan row(std::uint32_t a) const noexcept { return { words + std::size_t(a) * row_words(), n }; }
};

}
