#pragma once

#include "common/hash.hpp"

#include <compare>
#include <cstdint>

namespace quon {

/// Typed 32-bit index of a record of kind T; 0xFFFFFFFF means no index.
template<typename T>
struct Index
{
    std::uint32_t value = 0xFFFFFFFF;

    friend constexpr bool operator==(const Index&, const Index&) = default;
    friend constexpr auto operator<=>(const Index&, const Index&) = default;
};

template<typename T>
struct Hash<Index<T>>
{
    constexpr std::uint64_t operator()(const Index<T>& index) const noexcept { return index.value; }
};

}
