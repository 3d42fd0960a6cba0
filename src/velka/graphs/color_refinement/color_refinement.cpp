/*
 * Turns collected out-neighbourhoods into a colour-refinement certificate and renders certificates
 * as text. The property numbers are the first colouring. refine_colors then runs rounds until the
 * colouring is stable, each round signing a vertex by its colour and its sorted neighbour colours.
 * Finally the colours are paired with vertex indices and sorted.
 */
#include "velka/graphs/color_refinement/compute_certificate.hpp"
#include "velka/graphs/color_refinement/refinement.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <iterator>

namespace velka::graphs::color_refinement {

void compute_certificate(const VertexNeighborhoods& neighborhoods, std::vector<RoundSummary>& round_summaries, VertexColors& colors)
{
    const auto& offsets = neighborhoods.offsets;
    const auto& neighbors = neighborhoods.neighbors;
    // Copied because refine_colors rewrites the colours in place; when it returns this holds the
    // final colouring.
    std::vector<std::uint32_t> current = neighborhoods.property_indices;
    // Declared outside the lambda so one buffer is reused for every vertex of every round.
    std::vector<std::uint32_t> neighbor_colors;

    refine_colors<Signature, Signature>(
        current,
        [&](std::uint64_t position, const std::vector<std::uint32_t>& round_colors, Signature& signature)
        {
            neighbor_colors.clear();
            for (auto i = offsets[position]; i < offsets[position + 1]; ++i)
                neighbor_colors.push_back(round_colors[neighbors[i]]);
            // Sorting removes the dependence on out-edge order: neighbour colours 2, 0, 2 become
            // [0, 2, 2], the same signature as a vertex listing 0, 2, 2.
            std::sort(neighbor_colors.begin(), neighbor_colors.end());
            signature.first = round_colors[position];
            signature.second = neighbor_colors;
        },
        [](const Signature& signature) -> const Signature& { return signature; },
        round_summaries);

    colors.clear();
    colors.reserve(current.size());
    for (std::size_t position = 0; position < current.size(); ++position)
        colors.emplace_back(current[position], neighborhoods.vertices[position]);
    // Sorting by (colour, vertex) orders the colouring by colour first, whatever order the
    // positions had.
    std::sort(colors.begin(), colors.end());
}

std::string to_string(const std::vector<RoundSummary>& round_summaries, const VertexColors& colors)
{
    return fmt::format("ColorRefinementCertificate(round_summaries={}, colors={})", round_summaries, colors);
}

}
