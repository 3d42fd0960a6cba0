#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace quon {

inline constexpr std::uint64_t golden_ratio_32 = 0x9e3779b9ULL;

/// seed <- seed ^ (h + 0x9e3779b9 + (seed << 6) + (seed >> 2)), wrapping on 64 bits.
constexpr void hash_combine(std::uint64_t& seed, std::uint64_t h) noexcept
{
    seed ^= h + golden_ratio_32 + (seed << 6) + (seed >> 2);
}

/// The share of block `position` in hash_blocks: the high and low halves of the block
/// (salted by its position) times a constant, folded.
constexpr std::uint64_t hash_block(std::uint64_t block, std::size_t position) noexcept
{
    const auto product = static_cast<unsigned __int128>(block ^ ((position + 1) * 0x9e3779b97f4a7c15ULL)) * 0xa0761d6478bd642fULL;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

/// A sequence of 64-bit blocks (a state's bits, or a part of them), its length included:
/// the sum of the blocks' shares, which do not wait for one another as a chain of
/// combines would, and of which a step that changes few blocks changes only theirs.
template<typename BlockAt>
std::uint64_t hash_blocks(std::size_t size, BlockAt&& block_at) noexcept
{
    std::uint64_t sum = size * 0xe7037ed1a0b428dbULL;
    for (std::size_t i = 0; i < size; ++i)
        sum += hash_block(block_at(i), i);
    return sum;
}

inline std::uint64_t hash_blocks(std::span<const std::uint64_t> blocks) noexcept
{
    return hash_blocks(blocks.size(), [blocks](std::size_t i) { return blocks[i]; });
}

/// The hash of a seed (a predicate, a schema) and a run of small numbers (object numbers):
/// the seed and the run's length start it through hash_block; each number in turn is
/// xored into the hash so far and mixed by hash_block salted by its place (a 128-bit
/// multiplication whose halves are folded), so that every bit of the hash depends on every
/// number and on where it stands.
inline std::uint64_t hash_small_numbers(std::uint64_t seed, std::span<const std::uint32_t> numbers) noexcept
{
    auto h = hash_block(seed, numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i)
        h = hash_block(h ^ numbers[i], i);
    return h;
}

template<typename T>
struct Hash;

/// A plain 32-bit number (the key of every u32-keyed map and set) hashes to itself;
/// the hash table does its own mixing.
template<>
struct Hash<std::uint32_t>
{
    constexpr std::uint64_t operator()(std::uint32_t v) const noexcept { return v; }
};

template<>
struct Hash<std::uint64_t>
{
    constexpr std::uint64_t operator()(std::uint64_t v) const noexcept { return v; }
};

/// A pointer hashes to its address; the hash table does its own mixing.
template<typename T>
struct Hash<T*>
{
    std::uint64_t operator()(T* p) const noexcept { return reinterpret_cast<std::uintptr_t>(p); }
};

template<>
struct Hash<bool>
{
    constexpr std::uint64_t operator()(bool v) const noexcept { return v ? 1 : 0; }
};

/// Texts (names held by records) hash through the standard library's string hash.
template<>
struct Hash<std::string>
{
    std::uint64_t operator()(const std::string& s) const noexcept { return std::hash<std::string_view> {}(s); }
};

/// NaN hashes to a fixed constant, both zeros to 0, everything else through the
/// standard library's double hash.
template<>
struct Hash<double>
{
    std::uint64_t operator()(double v) const noexcept
    {
        if (std::isnan(v))
            return 0x9e3779b97f4a7c15ULL;
        if (v == 0.0)
            return 0;
        return std::hash<double> {}(v);
    }
};

/// Equality that treats two NaNs as equal and +0 as equal to -0.
inline bool double_equal(double lhs, double rhs) noexcept { return lhs == rhs || (std::isnan(lhs) && std::isnan(rhs)); }

template<typename A, typename B>
struct Hash<std::pair<A, B>>
{
    std::uint64_t operator()(const std::pair<A, B>& p) const
    {
        std::uint64_t seed = 0;
        hash_combine(seed, Hash<A> {}(p.first));
        hash_combine(seed, Hash<B> {}(p.second));
        return seed;
    }
};

template<typename T, typename Alloc>
struct Hash<std::vector<T, Alloc>>
{
    std::uint64_t operator()(const std::vector<T, Alloc>& v) const
    {
        std::uint64_t seed = v.size();
        for (const auto& x : v)
            hash_combine(seed, Hash<T> {}(x));
        return seed;
    }
};

template<typename T, std::size_t N>
struct Hash<std::array<T, N>>
{
    std::uint64_t operator()(const std::array<T, N>& v) const
    {
        std::uint64_t seed = N;
        for (const auto& x : v)
            hash_combine(seed, Hash<T> {}(x));
        return seed;
    }
};

/// Hash of a record's identifying members m1..mn: seed n, then each member's hash
/// combined in order.
template<typename... Ts>
std::uint64_t hash_member_tuple(const Ts&... members)
{
    std::uint64_t seed = sizeof...(Ts);
    (hash_combine(seed, Hash<std::remove_cvref_t<Ts>> {}(members)), ...);
    return seed;
}

/// The value hash of a record: its member-tuple hash combined into a seed of 0.
template<typename... Ts>
std::uint64_t hash_record(const Ts&... members)
{
    std::uint64_t seed = 0;
    hash_combine(seed, hash_member_tuple(members...));
    return seed;
}

/// Value hash of a record identified by one 32-bit number (an index).
constexpr std::uint64_t hash_u32_member_tuple(std::uint32_t v) noexcept
{
    return (1ULL ^ (std::uint64_t(v) + 0x9e3779f9ULL)) + golden_ratio_32;
}

/// Records that expose `identifying_members()` as a tuple hash by their members.
template<typename T>
    requires requires(const T& t) { t.identifying_members(); }
struct Hash<T>
{
    std::uint64_t operator()(const T& x) const
    {
        return std::apply([](const auto&... m) { return hash_record(m...); }, x.identifying_members());
    }
};

template<typename T>
struct EqualTo
{
    bool operator()(const T& lhs, const T& rhs) const { return lhs == rhs; }
};

}
