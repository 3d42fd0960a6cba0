#pragma once

#include "velka/graphs/color_refinement/certificate.hpp"
#include "velka/graphs/color_refinement/vertex_neighborhoods.hpp"

#include <type_traits>
#include <vector>

namespace velka::graphs::color_refinement {

/// Refines the vertices' property numbers along the out-edges until no colour changes;
/// fills the round summaries and the final colouring.
void compute_certificate(const VertexNeighborhoods& neighborhoods, std::vector<RoundSummary>& round_summaries, VertexColors& colors);

/// The colour-refinement certificate of a graph. Edge properties are ignored; parallel edges
/// count once each; a backward view gives the certificate of the reversed graph.
template<RefinableGraph Graph>
auto compute_certificate(const Graph& graph)
{
    using VertexProperty = std::remove_cvref_t<decltype(graph.get_vertex_property(0))>;
    Certificate<VertexProperty> certificate;
    compute_certificate(collect_vertex_neighborhoods(graph), certificate.round_summaries, certificate.colors);
    return certificate;
}

}
