#pragma once

#include "common/hash.hpp"

#include <fmt/core.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace velka::graphs::color_refinement {

/// A vertex's colour at the start of a round with the sorted colours of its out-neighbours.
using Signature = std::pair<std::uint32_t, std::vector<std::uint32_t>>;
/// The distinct signatures of one round in ascending order, each with its number of vertices.
using RoundSummary = std::vector<std::pair<Signature, std::uint64_t>>;
/// Pairs (colour, vertex index), sorted.
using VertexColors = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

/// The rounds of colour refinement of a graph whose vertex properties have type P, and its
/// final colouring. Holds no property values and no reference to the graph.
template<typename P>
struct Certificate
{
    std::vector<RoundSummary> round_summaries;
    VertexColors colors;

    const std::vector<RoundSummary>& get_round_summaries() const noexcept { return round_summaries; }
    const VertexColors& get_colors() const noexcept { return colors; }

    friend bool operator==(const Certificate&, const Certificate&) = default;
};

/// "ColorRefinementCertificate(round_summaries=[...], colors=[...])".
std::string to_string(const std::vector<RoundSummary>& round_summaries, const VertexColors& colors);

template<typename P>
std::string to_string(const Certificate<P>& certificate)
{
    return to_string(certificate.round_summaries, certificate.colors);
}

}

template<typename P>
struct quon::Hash<velka::graphs::color_refinement::Certificate<P>>
{
    std::uint64_t operator()(const velka::graphs::color_refinement::Certificate<P>& c) const
    {
        // The colouring goes in before the rounds.
        return quon::hash_record(c.colors, c.round_summaries);
    }
};

template<typename P>
struct fmt::formatter<velka::graphs::color_refinement::Certificate<P>> : fmt::formatter<std::string>
{
    auto format(const velka::graphs::color_refinement::Certificate<P>& c, fmt::format_context& ctx) const
    {
        return fmt::formatter<std::string>::format(velka::graphs::color_refinement::to_string(c), ctx);
    }
};
