#pragma once

#include "common/hash.hpp"

#include <fmt/core.h>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace velka::graphs::weisfeiler_leman {

/// One K-tuple in one round: its colour at the start of the round and, for each way of
/// replacing one of its positions by a vertex, the colours of the K resulting tuples.
/// Ordered by colour, then by the arrays lexicographically.
template<std::size_t K>
struct Signature
{
    std::uint32_t color = 0;
    std::vector<std::array<std::uint32_t, K>> neighbor_colors;

    friend bool operator==(const Signature&, const Signature&) = default;
    friend auto operator<=>(const Signature&, const Signature&) = default;
};

/// "(color, [[a, b], ...])".
template<std::size_t K>
std::string to_string(const Signature<K>& signature);

extern template std::string to_string(const Signature<2>&);
extern template std::string to_string(const Signature<3>&);

}

template<std::size_t K>
struct quon::Hash<velka::graphs::weisfeiler_leman::Signature<K>>
{
    std::uint64_t operator()(const velka::graphs::weisfeiler_leman::Signature<K>& s) const
    {
        return quon::hash_record(s.color, s.neighbor_colors);
    }
};

template<std::size_t K>
struct fmt::formatter<velka::graphs::weisfeiler_leman::Signature<K>> : fmt::formatter<std::string>
{
    auto format(const velka::graphs::weisfeiler_leman::Signature<K>& s, fmt::format_context& ctx) const
    {
        return fmt::formatter<std::string>::format(velka::graphs::weisfeiler_leman::to_string(s), ctx);
    }
};
