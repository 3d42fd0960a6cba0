#pragma once

#include "common/flat_hash.hpp"
#include "common/to_uint.hpp"

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace velka::graphs {

/// What colour refinement and Weisfeiler-Leman read of a graph: the vertex indices in
/// ascending order (the position of a vertex is its place in this list), the number of
/// each vertex's property, and the positions of the out-neighbours of each vertex, one
/// per out-edge (parallel edges repeat, a self-loop names the vertex itself).
struct VertexNeighborhoods
{
    std::vector<std::uint32_t> vertices;
    std::vector<std::uint32_t> property_indices;
    std::vector<std::size_t> offsets;  ///< out-neighbours of position p: neighbors[offsets[p]] .. neighbors[offsets[p + 1]] - 1
    std::vector<std::uint32_t> neighbors;

    std::size_t get_num_vertices() const noexcept { return vertices.size(); }
};

/// The number of a vertex's property in the graph's vertex-property store; a backward view
/// reads it from the graph it views.
template<typename Graph>
std::uint32_t get_vertex_property_index(const Graph& graph, std::uint32_t v)
{
    if constexpr (requires { graph.get_vertex(v).get_property_index(); })
        return graph.get_vertex(v).get_property_index();
    else
        return get_vertex_property_index(graph.get_graph(), v);
}

/// What colour refinement and Weisfeiler-Leman need of a graph class.
template<typename Graph>
concept RefinableGraph = requires(const Graph& graph, std::uint32_t v) {
    graph.get_vertex_indices();
    graph.get_out_edge_indices(v);
    graph.get_target(v);
    graph.get_vertex_property(v);
    { get_vertex_property_index(graph, v) } -> std::convertible_to<std::uint32_t>;
};

/// Collects the neighbourhoods of any graph kind of this library. The graph's out-edges and
/// the target of each are taken in the graph's own direction, so a backward view yields the
/// neighbourhoods of the reversed graph.
template<RefinableGraph Graph>
VertexNeighborhoods collect_vertex_neighborhoods(const Graph& graph)
{
    VertexNeighborhoods result;
    for (const auto v : graph.get_vertex_indices())
        result.vertices.push_back(static_cast<std::uint32_t>(v));
    std::sort(result.vertices.begin(), result.vertices.end());
    const auto n = result.vertices.size();

    // Vertex numbers are 0 .. n-1 unless vertices were removed from a dynamic graph.
    const bool dense = n == 0 || result.vertices.back() == n - 1;
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> positions;
    if (!dense)
    {
        positions.reserve(n);
        for (std::size_t p = 0; p < n; ++p)
            positions.try_emplace(result.vertices[p], static_cast<std::uint32_t>(p));
    }
    const auto position_of = [&](std::uint32_t v)
    {
        const auto p = dense ? v : positions.at(v);
        if (p >= n)
            throw std::out_of_range("An edge leads to a vertex that is not in the graph.");
        return p;
    };

    result.property_indices.reserve(n);
    result.offsets.reserve(n + 1);
    result.offsets.push_back(0);
    for (const auto v : result.vertices)
    {
        result.property_indices.push_back(get_vertex_property_index(graph, v));
        for (const auto e : graph.get_out_edge_indices(v))
            result.neighbors.push_back(position_of(static_cast<std::uint32_t>(graph.get_target(e))));
        result.offsets.push_back(result.neighbors.size());
    }
    return result;
}

}
