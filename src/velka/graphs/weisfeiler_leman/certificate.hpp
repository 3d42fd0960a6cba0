#pragma once

#include "velka/graphs/weisfeiler_leman/signature.hpp"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velka::graphs::weisfeiler_leman {

/// The distinct tuple signatures of one round in ascending order, each with its number of tuples.
template<std::size_t K>
using RoundSummary = std::vector<std::pair<Signature<K>, std::uint64_t>>;
/// Pairs (colour, tuple index), sorted.
using TupleColors = std::vector<std::pair<std::uint32_t, std::uint64_t>>;

/// The rounds of the K-dimensional Weisfeiler-Leman method on a graph and the final colouring
/// of its K-tuples. Holds no reference to the graph.
template<std::size_t K>
struct Certificate
{
    std::vector<RoundSummary<K>> round_summaries;
    TupleColors colors;

    const std::vector<RoundSummary<K>>& get_round_summaries() const noexcept { return round_summaries; }
    const TupleColors& get_colors() const noexcept { return colors; }

    friend bool operator==(const Certificate&, const Certificate&) = default;
};

/// "WeisfeilerLemanKCertificate(round_summaries=[...], colors=[...])".
template<std::size_t K>
std::string to_string(const Certificate<K>& certificate);

extern template std::string to_string(const Certificate<2>&);
extern template std::string to_string(const Certificate<3>&);

}

template<std::size_t K>
struct quon::Hash<velka::graphs::weisfeiler_leman::Certificate<K>>
{
    std::uint64_t operator()(const velka::graphs::weisfeiler_leman::Certificate<K>& c) const
    {
        // The colouring goes in before the rounds.
        return quon::hash_record(c.colors, c.round_summaries);
    }
};

template<std::size_t K>
struct fmt::formatter<velka::graphs::weisfeiler_leman::Certificate<K>> : fmt::formatter<std::string>
{
    auto format(const velka::graphs::weisfeiler_leman::Certificate<K>& c, fmt::format_context& ctx) const
    {
        return fmt::formatter<std::string>::format(velka::graphs::weisfeiler_leman::to_string(c), ctx);
    }
};
