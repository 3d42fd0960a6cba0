#pragma once

// Presents StaticGraph, BackwardStaticGraphView and DynamicGraph to the Boost Graph
// Library: vertex and edge descriptors are the u32 indices (for the backward view,
// those of the viewed graph), with checked per-vertex working maps.

#include "common/flat_hash.hpp"
#include "velka/graphs/dynamic_graph.hpp"
#include "velka/graphs/static_graph.hpp"

#include <boost/graph/graph_traits.hpp>
#include <boost/graph/properties.hpp>
#include <boost/property_map/property_map.hpp>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::graphs::bgl {

inline constexpr std::uint32_t null_vertex = std::numeric_limits<std::uint32_t>::max();

struct TraversalCategory : boost::incidence_graph_tag, boost::vertex_list_graph_tag, boost::edge_list_graph_tag
{
};

template<typename G>
struct is_dynamic_graph : std::false_type
{
};
template<typename V, typename E>
struct is_dynamic_graph<DynamicGraph<V, E>> : std::true_type
{
};
template<typename G>
inline constexpr bool is_dynamic_graph_v = is_dynamic_graph<G>::value;

template<typename G>
struct is_adapted_graph : is_dynamic_graph<G>
{
};
template<typename V, typename E>
struct is_adapted_graph<StaticGraph<V, E>> : std::true_type
{
};
template<typename G>
struct is_adapted_graph<BackwardStaticGraphView<G>> : std::true_type
{
};

/// The graph kinds presented to the Boost Graph Library.
template<typename G>
concept AdaptedGraph = is_adapted_graph<G>::value;

/// The graph's vertices and edges as index ranges, and the out-edge ranges. The ranges
/// of a dynamic graph are references into it, the others are values that own nothing.
template<AdaptedGraph G>
auto vertices(const G& g)
{
    const auto& r = g.get_vertex_indices();
    return std::make_pair(r.begin(), r.end());
}
template<AdaptedGraph G>
std::size_t num_vertices(const G& g)
{
    return g.get_num_vertices();
}
template<AdaptedGraph G>
auto edges(const G& g)
{
    const auto& r = g.get_edge_indices();
    return std::make_pair(r.begin(), r.end());
}
template<AdaptedGraph G>
std::size_t num_edges(const G& g)
{
    return g.get_num_edges();
}
template<AdaptedGraph G>
auto out_edges(std::uint32_t v, const G& g)
{
    const auto& r = g.get_out_edge_indices(v);
    return std::make_pair(r.begin(), r.end());
}
template<AdaptedGraph G>
std::uint32_t out_degree(std::uint32_t v, const G& g)
{
    return g.get_out_degree(v);
}

// Edge endpoints: the static kinds read their records unchecked (the algorithms only
// pass edges they were handed), the dynamic graph looks its edge up.
template<typename V, typename E>
std::uint32_t source(std::uint32_t e, const StaticGraph<V, E>& g)
{
    return g.get_edges()[e].source;
}
template<typename V, typename E>
std::uint32_t target(std::uint32_t e, const StaticGraph<V, E>& g)
{
    return g.get_edges()[e].target;
}
template<typename G>
std::uint32_t source(std::uint32_t e, const BackwardStaticGraphView<G>& g)
{
    return g.get_graph().get_edges()[e].target;
}
template<typename G>
std::uint32_t target(std::uint32_t e, const BackwardStaticGraphView<G>& g)
{
    return g.get_graph().get_edges()[e].source;
}
template<typename V, typename E>
std::uint32_t source(std::uint32_t e, const DynamicGraph<V, E>& g)
{
    return g.get_edge(e).source;
}
template<typename V, typename E>
std::uint32_t target(std::uint32_t e, const DynamicGraph<V, E>& g)
{
    return g.get_edge(e).target;
}

/// Per-vertex (or per-edge) data of a graph with indices 0 .. n - 1: every read and
/// write tests the index (std::out_of_range).
template<typename T>
class CheckedVectorMap
{
public:
    using key_type = std::uint32_t;
    using value_type = T;
    using reference = T;
    using category = boost::read_write_property_map_tag;

    CheckedVectorMap() = default;
    enum class Keys
    {
        vertices,
        edge_weights,
    };

    explicit CheckedVectorMap(std::vector<T>& data, Keys keys = Keys::vertices) : m_data(&data), m_keys(keys) {}

    friend T get(const CheckedVectorMap& map, std::uint32_t key) { return map.m_data->at(map.checked(key)); }
    friend void put(const CheckedVectorMap& map, std::uint32_t key, const T& value) { (*map.m_data)[map.checked(key)] = value; }

private:
    std::uint32_t checked(std::uint32_t key) const
    {
        if (key < m_data->size())
            return key;
        if (m_keys == Keys::vertices)
            velka::graphs::detail::throw_vertex_out_of_range(key, m_data->size());
        throw std::out_of_range("There is no weight for edge " + std::to_string(key) + ": only " + std::to_string(m_data->size())
                                + " weights were given.");
    }

    std::vector<T>* m_data = nullptr;
    Keys m_keys = Keys::vertices;
};

/// Per-vertex (or per-edge) data keyed by index: reading an absent key throws
/// "phmap at(): lookup non-existent key", writing inserts it.
template<typename T>
class HashMapMap
{
public:
    using key_type = std::uint32_t;
    using value_type = T;
    using reference = T;
    using category = boost::read_write_property_map_tag;
    using Map = gtl::flat_hash_map<std::uint32_t, T>;

    HashMapMap() = default;
    explicit HashMapMap(Map& data) : m_data(&data) {}

    friend T get(const HashMapMap& map, std::uint32_t key) { return map.m_data->at(key); }
    friend void put(const HashMapMap& map, std::uint32_t key, const T& value) { map.m_data->insert_or_assign(key, value); }

private:
    Map* m_data = nullptr;
};

/// The storage of a per-vertex result: a vector indexed by vertex for static graphs and
/// views, a map keyed by vertex for dynamic graphs.
template<typename G, typename T>
using VertexValues = std::conditional_t<is_dynamic_graph_v<G>, gtl::flat_hash_map<std::uint32_t, T>, std::vector<T>>;

/// Per-edge weights, keyed like the per-vertex results.
template<typename G>
using EdgeWeights = VertexValues<G, double>;

/// One entry per vertex of g, each `initial`.
template<typename G, typename T>
VertexValues<G, T> make_vertex_values(const G& g, const T& initial)
{
    if constexpr (is_dynamic_graph_v<G>)
    {
        VertexValues<G, T> values;
        values.reserve(g.get_num_vertices());
        for (const auto v : g.get_vertex_indices())
            values.try_emplace(v, initial);
        return values;
    }
    else
    {
        return VertexValues<G, T>(g.get_num_vertices(), initial);
    }
}

template<typename T>
CheckedVectorMap<T> make_property_map(std::vector<T>& values)
{
    return CheckedVectorMap<T>(values);
}
template<typename T>
HashMapMap<T> make_property_map(gtl::flat_hash_map<std::uint32_t, T>& values)
{
    return HashMapMap<T>(values);
}

/// Read-only map from a vertex of a dynamic graph to its rank in vertex order; an
/// absent vertex throws "phmap at(): lookup non-existent key".
class PositionMap
{
public:
    using key_type = std::uint32_t;
    using value_type = std::size_t;
    using reference = std::size_t;
    using category = boost::readable_property_map_tag;
    using Map = gtl::flat_hash_map<std::uint32_t, std::size_t>;

    PositionMap() = default;
    explicit PositionMap(const Map& positions) : m_positions(&positions) {}

    friend std::size_t get(const PositionMap& map, std::uint32_t key) { return map.m_positions->at(key); }

private:
    const Map* m_positions = nullptr;
};

/// Dense positions 0 .. n - 1 of the vertices, for the algorithms that index arrays:
/// the identity for static graphs and views, the rank in vertex order for dynamic graphs.
template<typename G>
class VertexPositions
{
public:
    explicit VertexPositions(const G& g)
    {
        if constexpr (is_dynamic_graph_v<G>)
        {
            m_positions.reserve(g.get_num_vertices());
            std::size_t position = 0;
            for (const auto v : g.get_vertex_indices())
                m_positions.try_emplace(v, position++);
        }
        else
        {
            (void) g;
        }
    }

    auto map() const
    {
        if constexpr (is_dynamic_graph_v<G>)
            return PositionMap(m_positions);
        else
            return boost::typed_identity_property_map<std::uint32_t>();
    }

private:
    PositionMap::Map m_positions;
};

}

namespace velka::graphs {

// Found by argument-dependent lookup from the Boost Graph Library's algorithms.
using bgl::edges;
using bgl::num_edges;
using bgl::num_vertices;
using bgl::out_degree;
using bgl::out_edges;
using bgl::source;
using bgl::target;
using bgl::vertices;

}

namespace velka::graphs::bgl::detail {

template<typename OutEdgeIterator, typename VertexIterator>
struct GraphTraitsOf
{
    using vertex_descriptor = std::uint32_t;
    using edge_descriptor = std::uint32_t;
    using directed_category = boost::directed_tag;
    using edge_parallel_category = boost::allow_parallel_edge_tag;
    using traversal_category = TraversalCategory;
    using vertex_iterator = VertexIterator;
    using edge_iterator = VertexIterator;
    using out_edge_iterator = OutEdgeIterator;
    using vertices_size_type = std::size_t;
    using edges_size_type = std::size_t;
    using degree_size_type = std::uint32_t;
    static std::uint32_t null_vertex() noexcept { return bgl::null_vertex; }
};

}

namespace boost {

template<typename V, typename E>
struct graph_traits<velka::graphs::StaticGraph<V, E>> :
    velka::graphs::bgl::detail::GraphTraitsOf<velka::graphs::IndexIterator, velka::graphs::IndexIterator>
{
};

template<typename G>
struct graph_traits<velka::graphs::BackwardStaticGraphView<G>> :
    velka::graphs::bgl::detail::GraphTraitsOf<const std::uint32_t*, velka::graphs::IndexIterator>
{
};

template<typename V, typename E>
struct graph_traits<velka::graphs::DynamicGraph<V, E>>
{
    using Graph = velka::graphs::DynamicGraph<V, E>;
    using vertex_descriptor = std::uint32_t;
    using edge_descriptor = std::uint32_t;
    using directed_category = boost::directed_tag;
    using edge_parallel_category = boost::allow_parallel_edge_tag;
    using traversal_category = velka::graphs::bgl::TraversalCategory;
    using vertex_iterator = typename velka::graphs::KeyRange<typename Graph::VertexMap>::iterator;
    using edge_iterator = typename velka::graphs::KeyRange<typename Graph::EdgeMap>::iterator;
    using out_edge_iterator = typename Graph::IndexSet::const_iterator;
    using vertices_size_type = std::size_t;
    using edges_size_type = std::size_t;
    using degree_size_type = std::uint32_t;
    static std::uint32_t null_vertex() noexcept { return velka::graphs::bgl::null_vertex; }
};

}
