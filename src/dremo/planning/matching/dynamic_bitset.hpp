#pragma once

#include "common/bits.hpp"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace dremo::planning {

/// Bit `pos` of packed 64-bit blocks; positions past the blocks read as unset.
inline bool test_bit(std::span<const std::uint64_t> blocks, std::size_t pos) noexcept
{
    const auto block = pos / 64;
    return block < blocks.size() && ((blocks[block] >> (pos % 64)) & 1U);
}

/// A growable set of small numbers stored as 64-bit blocks plus a bit count.
/// Positions at or beyond the bit count read as unset.
class DynamicBitset
{
public:
    using Block = std::uint64_t;
    static constexpr std::size_t block_bits = 64;
    static constexpr std::int64_t npos = -1;

    DynamicBitset() = default;
    explicit DynamicBitset(std::size_t num_bits) : m_blocks(num_blocks_for(num_bits), 0), m_num_bits(num_bits) {}
    DynamicBitset(std::span<const Block> blocks, std::size_t num_bits) :
        m_blocks(blocks.begin(), blocks.begin() + std::min(blocks.size(), num_blocks_for(num_bits))), m_num_bits(num_bits)
    {
        m_blocks.resize(num_blocks_for(num_bits), 0);
        clear_tail();
    }

    static constexpr std::size_t num_blocks_for(std::size_t num_bits) noexcept { return (num_bits + block_bits - 1) / block_bits; }

    /// The set of `positions`, sized once to the largest.
    static DynamicBitset of(std::span<const std::uint32_t> positions)
    {
        std::size_t num_bits = 0;
        for (const auto p : positions)
            num_bits = std::max<std::size_t>(num_bits, std::size_t(p) + 1);
        DynamicBitset set(num_bits);
        for (const auto p : positions)
            set.m_blocks[p / block_bits] |= Block(1) << (p % block_bits);
        return set;
    }

    std::size_t size() const noexcept { return m_num_bits; }
    std::size_t num_blocks() const noexcept { return m_blocks.size(); }
    const std::vector<Block>& blocks() const noexcept { return m_blocks; }

    bool test(std::size_t pos) const noexcept
    {
        return pos < m_num_bits && ((m_blocks[pos / block_bits] >> (pos % block_bits)) & 1U);
    }
    bool operator[](std::size_t pos) const noexcept { return test(pos); }

    /// Sets a bit, growing the set when the position lies beyond it.
    void set(std::size_t pos)
    {
        if (pos >= m_num_bits)
            resize(pos + 1);
        m_blocks[pos / block_bits] |= Block(1) << (pos % block_bits);
    }
    /// Replaces block `i` (below num_blocks()); the caller keeps bits past size() unset.
    void assign_block(std::size_t i, Block block) noexcept { m_blocks[i] = block; }
    void reset(std::size_t pos) noexcept
    {
        if (pos < m_num_bits)
            m_blocks[pos / block_bits] &= ~(Block(1) << (pos % block_bits));
    }
    void resize(std::size_t num_bits)
    {
        m_blocks.resize(num_blocks_for(num_bits), 0);
        m_num_bits = num_bits;
        clear_tail();
    }
    void clear() noexcept
    {
        m_blocks.clear();
        m_num_bits = 0;
    }

    std::size_t count() const noexcept
    {
        std::size_t n = 0;
        for (const auto b : m_blocks)
            n += quon::count_bits(b);
        return n;
    }
    bool none() const noexcept
    {
        for (const auto b : m_blocks)
            if (b)
                return false;
        return true;
    }

    /// First set bit in block `block` or a later one; -1 when there is none.
    std::int64_t find_from_block(std::size_t block) const noexcept
    {
        for (std::size_t i = block; i < m_blocks.size(); ++i)
            if (m_blocks[i])
                return std::int64_t(i * block_bits + std::countr_zero(m_blocks[i]));
        return npos;
    }
    std::int64_t find_first() const noexcept { return find_from_block(0); }

    /// First set bit after `pos`; -1 when there is none.
    std::int64_t find_next(std::size_t pos) const noexcept
    {
        const auto next = pos + 1;
        if (next >= m_num_bits)
            return npos;
        const auto i = next / block_bits;
        const auto rest = m_blocks[i] >> (next % block_bits);
        if (rest)
            return std::int64_t(next + std::countr_zero(rest));
        return find_from_block(i + 1);
    }

    /// Calls f(pos) for every set bit in increasing order.
    template<typename F>
    void for_each(F&& f) const
    {
        for (std::size_t i = 0; i < m_blocks.size(); ++i)
            for (auto b = m_blocks[i]; b; b &= b - 1)
                f(i * block_bits + std::countr_zero(b));
    }

    std::vector<std::uint32_t> to_indices() const
    {
        std::vector<std::uint32_t> result;
        for_each([&](std::size_t pos) { result.push_back(static_cast<std::uint32_t>(pos)); });
        return result;
    }

    /// Equal when the same positions are set, whatever the bit counts.
    friend bool operator==(const DynamicBitset& lhs, const DynamicBitset& rhs) noexcept
    {
        const auto& a = lhs.m_blocks.size() <= rhs.m_blocks.size() ? lhs.m_blocks : rhs.m_blocks;
        const auto& b = lhs.m_blocks.size() <= rhs.m_blocks.size() ? rhs.m_blocks : lhs.m_blocks;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i])
                return false;
        for (std::size_t i = a.size(); i < b.size(); ++i)
            if (b[i])
                return false;
        return true;
    }

private:
    void clear_tail() noexcept
    {
        if (m_num_bits % block_bits && !m_blocks.empty())
            m_blocks.back() &= (Block(1) << (m_num_bits % block_bits)) - 1;
    }

    std::vector<Block> m_blocks;
    std::size_t m_num_bits = 0;
};

}
