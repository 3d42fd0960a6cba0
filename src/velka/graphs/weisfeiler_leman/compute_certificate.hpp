#pragma once

#include "velka/graphs/color_refinement/vertex_neighborhoods.hpp"
#include "velka/graphs/weisfeiler_leman/certificate.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace velka::graphs::weisfeiler_leman {

/// The number of K-tuples of n vertices, n^K; throws std::bad_alloc when it does not fit
/// into 64 bits (no such colouring could be held in memory).
template<std::size_t K>
std::uint64_t get_num_tuples(std::uint64_t num_vertices);

/// The positions held by the tuple with index j: t_i = (j div n^i) mod n.
template<std::size_t K>
std::array<std::uint32_t, K> decode_tuple_index(std::uint64_t tuple_index, std::uint64_t num_vertices);

/// The initial colour of every K-tuple of positions, by tuple index: tuples with equal vertex
/// property numbers, equal equality pattern and equal adjacency pattern share a colour;
/// colours are numbered by first appearance.
template<std::size_t K>
std::vector<std::uint32_t> compute_initial_colors(const VertexNeighborhoods& neighborhoods);

template<std::size_t K>
Certificate<K> compute_certificate(const VertexNeighborhoods& neighborhoods);

template<std::size_t K, RefinableGraph Graph>
std::vector<std::uint32_t> compute_initial_colors(const Graph& graph)
{
    return compute_initial_colors<K>(collect_vertex_neighborhoods(graph));
}

/// The K-dimensional Weisfeiler-Leman certificate of a graph (K = 2 or 3). Edge properties are
/// ignored and parallel edges count as one; a backward view gives the certificate of the
/// reversed graph. Tuple indices refer to positions in the ascending list of vertex indices.
template<std::size_t K, RefinableGraph Graph>
Certificate<K> compute_certificate(const Graph& graph)
{
    return compute_certificate<K>(collect_vertex_neighborhoods(graph));
}

#define VELKA_WEISFEILER_LEMAN_DECLARE(K)                                                                           \
    extern template std::uint64_t get_num_tuples<K>(std::uint64_t);                                                \
    extern template std::array<std::uint32_t, K> decode_tuple_index<K>(std::uint64_t, std::uint64_t);              \
    extern template std::vector<std::uint32_t> compute_initial_colors<K>(const VertexNeighborhoods&);              \
    extern template Certificate<K> compute_certificate<K>(const VertexNeighborhoods&);
VELKA_WEISFEILER_LEMAN_DECLARE(2)
VELKA_WEISFEILER_LEMAN_DECLARE(3)
#undef VELKA_WEISFEILER_LEMAN_DECLARE

}
