#pragma once

#include "common/to_uint.hpp"
#include "velka/graphs/records.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velka::graphs {

/// Collects vertices and edges in any order; a `StaticGraph` is built from it. Edge
/// endpoints are stored as given, so edges may name vertices that are added later;
/// building a graph rejects endpoints that are not vertices.
template<typename V, typename E>
class StaticGraphBuilder
{
public:
    using VertexProperty = V;
    using EdgeProperty = E;
    using VertexType = Vertex<StaticGraphBuilder, V>;
    using EdgeType = Edge<StaticGraphBuilder, E>;

    StaticGraphBuilder() = default;
    StaticGraphBuilder(const StaticGraphBuilder&) = delete;
    StaticGraphBuilder& operator=(const StaticGraphBuilder&) = delete;
    StaticGraphBuilder(StaticGraphBuilder&&) noexcept = default;
    StaticGraphBuilder& operator=(StaticGraphBuilder&&) noexcept = default;

    std::uint32_t add_vertex(const V& property)
    {
        const auto v = quon::to_uint_checked(m_vertices.size());
        const auto p = m_vertex_properties.insert(property).first;
        m_vertices.push_back(VertexType { v, p });
        return v;
    }

    std::uint32_t add_directed_edge(std::uint32_t source, std::uint32_t target, const E& property)
    {
        const auto e = quon::to_uint_checked(m_edges.size());
        const auto p = m_edge_properties.insert(property).first;
        m_edges.push_back(EdgeType { e, source, target, p });
        return e;
    }

    std::pair<std::uint32_t, std::uint32_t> add_undirected_edge(std::uint32_t lhs, std::uint32_t rhs, const E& property)
    {
        const auto forward = add_directed_edge(lhs, rhs, property);
        const auto backward = add_directed_edge(rhs, lhs, property);
        return { forward, backward };
    }

    void clear() noexcept
    {
        m_vertices.clear();
        m_edges.clear();
        m_vertex_properties.clear();
        m_edge_properties.clear();
    }

    std::uint64_t get_num_vertices() const noexcept { return m_vertices.size(); }
    std::uint64_t get_num_edges() const noexcept { return m_edges.size(); }
    IndexRange get_vertex_indices() const noexcept { return { 0, std::uint32_t(m_vertices.size()) }; }
    IndexRange get_edge_indices() const noexcept { return { 0, std::uint32_t(m_edges.size()) }; }

    bool contains_vertex(std::uint32_t v) const noexcept { return v < m_vertices.size(); }
    bool contains_edge(std::uint32_t e) const noexcept { return e < m_edges.size(); }

    std::uint32_t get_source(std::uint32_t e) const { return get_edge(e).source; }
    std::uint32_t get_target(std::uint32_t e) const { return get_edge(e).target; }
    const V& get_vertex_property(std::uint32_t v) const { return m_vertex_properties[get_vertex(v).property_index]; }
    const E& get_edge_property(std::uint32_t e) const { return m_edge_properties[get_edge(e).property_index]; }

    const VertexType& get_vertex(std::uint32_t v) const
    {
        if (v >= m_vertices.size())
            detail::throw_vertex_out_of_range(v, m_vertices.size());
        return m_vertices[v];
    }
    const EdgeType& get_edge(std::uint32_t e) const
    {
        if (e >= m_edges.size())
            detail::throw_edge_out_of_range(e, m_edges.size());
        return m_edges[e];
    }

    const std::vector<VertexType>& get_vertices() const noexcept { return m_vertices; }
    const std::vector<EdgeType>& get_edges() const noexcept { return m_edges; }
    const PropertyStore<V>& get_vertex_properties() const noexcept { return m_vertex_properties; }
    const PropertyStore<E>& get_edge_properties() const noexcept { return m_edge_properties; }

private:
    std::vector<VertexType> m_vertices;
    std::vector<EdgeType> m_edges;
    PropertyStore<V> m_vertex_properties;
    PropertyStore<E> m_edge_properties;
};

/// Immutable directed multigraph. Edges are numbered grouped by source vertex, so the
/// out-edges of v are the consecutive numbers out_offsets[v] .. out_offsets[v + 1] - 1.
template<typename V, typename E>
class StaticGraph
{
public:
    using VertexProperty = V;
    using EdgeProperty = E;
    using VertexType = Vertex<StaticGraph, V>;
    using EdgeType = Edge<StaticGraph, E>;

    StaticGraph() : m_out_offsets { 0 } {}

    /// Throws std::out_of_range when an edge of the builder names a vertex it does not have.
    explicit StaticGraph(const StaticGraphBuilder<V, E>& builder)
    {
        const auto& builder_vertices = builder.get_vertices();
        const auto& builder_edges = builder.get_edges();
        const auto n = builder_vertices.size();
        for (const auto& edge : builder_edges)
        {
            if (edge.source >= n || edge.target >= n)
                throw std::out_of_range("Edge " + std::to_string(edge.index) + " from " + std::to_string(edge.source) + " to "
                                        + std::to_string(edge.target) + " names a vertex that the builder does not have (it has "
                                        + std::to_string(n) + " vertices).");
        }

        // The builder numbers its vertex properties in vertex order, so inserting its store
        // in order reproduces its property numbers.
        const auto& builder_vertex_properties = builder.get_vertex_properties();
        for (std::uint64_t p = 0; p < builder_vertex_properties.size(); ++p)
            m_vertex_properties.insert(builder_vertex_properties[std::uint32_t(p)]);
        m_vertices.reserve(n);
        for (const auto& vertex : builder_vertices)
            m_vertices.push_back(VertexType { vertex.index, vertex.property_index });

        m_out_offsets.assign(n + 1, 0);
        for (const auto& edge : builder_edges)
            ++m_out_offsets[edge.source + 1];
        for (std::size_t i = 1; i < m_out_offsets.size(); ++i)
            m_out_offsets[i] += m_out_offsets[i - 1];

        // Stable counting sort by source; edge properties are renumbered in the new edge order.
        std::vector<std::uint32_t> order(builder_edges.size());
        {
            std::vector<std::uint32_t> cursor(m_out_offsets.begin(), m_out_offsets.end() - 1);
            for (const auto& edge : builder_edges)
                order[cursor[edge.source]++] = edge.index;
        }
        const auto& builder_edge_properties = builder.get_edge_properties();
        std::vector<std::uint32_t> property_map(builder_edge_properties.size(), UINT32_MAX);
        m_edges.reserve(builder_edges.size());
        for (std::uint32_t e = 0; e < order.size(); ++e)
        {
            const auto& edge = builder_edges[order[e]];
            auto& p = property_map[edge.property_index];
            if (p == UINT32_MAX)
                p = m_edge_properties.insert(builder_edge_properties[edge.property_index]).first;
            m_edges.push_back(EdgeType { e, edge.source, edge.target, p });
        }
    }

    StaticGraph(const StaticGraph&) = delete;
    StaticGraph& operator=(const StaticGraph&) = delete;
    StaticGraph(StaticGraph&&) noexcept = default;
    StaticGraph& operator=(StaticGraph&&) noexcept = default;

    std::uint64_t get_num_vertices() const noexcept { return m_vertices.size(); }
    std::uint64_t get_num_edges() const noexcept { return m_edges.size(); }
    IndexRange get_vertex_indices() const noexcept { return { 0, std::uint32_t(m_vertices.size()) }; }
    IndexRange get_edge_indices() const noexcept { return { 0, std::uint32_t(m_edges.size()) }; }

    bool contains_vertex(std::uint32_t v) const noexcept { return v < m_vertices.size(); }
    bool contains_edge(std::uint32_t e) const noexcept { return e < m_edges.size(); }

    std::uint32_t get_source(std::uint32_t e) const { return get_edge(e).source; }
    std::uint32_t get_target(std::uint32_t e) const { return get_edge(e).target; }
    const V& get_vertex_property(std::uint32_t v) const { return m_vertex_properties[get_vertex(v).property_index]; }
    const E& get_edge_property(std::uint32_t e) const { return m_edge_properties[get_edge(e).property_index]; }

    IndexRange get_out_edge_indices(std::uint32_t v) const
    {
        check_vertex(v);
        return { m_out_offsets[v], m_out_offsets[std::size_t(v) + 1] };
    }
    std::uint32_t get_out_degree(std::uint32_t v) const
    {
        check_vertex(v);
        return m_out_offsets[std::size_t(v) + 1] - m_out_offsets[v];
    }

    const VertexType& get_vertex(std::uint32_t v) const
    {
        check_vertex(v);
        return m_vertices[v];
    }
    const EdgeType& get_edge(std::uint32_t e) const
    {
        if (e >= m_edges.size())
            detail::throw_edge_out_of_range(e, m_edges.size());
        return m_edges[e];
    }
    void check_vertex(std::uint32_t v) const
    {
        if (v >= m_vertices.size())
            detail::throw_vertex_out_of_range(v, m_vertices.size());
    }

    const std::vector<VertexType>& get_vertices() const noexcept { return m_vertices; }
    const std::vector<EdgeType>& get_edges() const noexcept { return m_edges; }
    const std::vector<std::uint32_t>& get_out_offsets() const noexcept { return m_out_offsets; }
    const PropertyStore<V>& get_vertex_properties() const noexcept { return m_vertex_properties; }
    const PropertyStore<E>& get_edge_properties() const noexcept { return m_edge_properties; }

private:
    std::vector<VertexType> m_vertices;
    std::vector<EdgeType> m_edges;
    PropertyStore<V> m_vertex_properties;
    PropertyStore<E> m_edge_properties;
    std::vector<std::uint32_t> m_out_offsets;
};

template<typename V, typename E>
class BidirectionalStaticGraph;

/// A `StaticGraph` with every edge reversed, through its own in-edge table. Vertex and
/// edge indices are those of the viewed graph, which must outlive the view.
template<typename G>
class BackwardStaticGraphView
{
public:
    using GraphType = G;
    using VertexProperty = typename G::VertexProperty;
    using EdgeProperty = typename G::EdgeProperty;

    explicit BackwardStaticGraphView(const G& graph) : m_graph(&graph)
    {
        const auto n = graph.get_num_vertices();
        const auto& edges = graph.get_edges();
        m_in_edges.resize(edges.size());
        m_in_offsets.assign(n + 1, 0);
        for (const auto& edge : edges)
            ++m_in_offsets[edge.target + 1];
        for (std::size_t i = 1; i < m_in_offsets.size(); ++i)
            m_in_offsets[i] += m_in_offsets[i - 1];
        std::vector<std::uint32_t> cursor(m_in_offsets.begin(), m_in_offsets.end() - 1);
        for (const auto& edge : edges)
            m_in_edges[cursor[edge.target]++] = edge.index;
    }

    const G& get_graph() const noexcept { return *m_graph; }

    std::uint64_t get_num_vertices() const noexcept { return m_graph->get_num_vertices(); }
    std::uint64_t get_num_edges() const noexcept { return m_graph->get_num_edges(); }
    IndexRange get_vertex_indices() const noexcept { return m_graph->get_vertex_indices(); }
    IndexRange get_edge_indices() const noexcept { return m_graph->get_edge_indices(); }

    bool contains_vertex(std::uint32_t v) const noexcept { return m_graph->contains_vertex(v); }
    bool contains_edge(std::uint32_t e) const noexcept { return m_graph->contains_edge(e); }

    std::uint32_t get_source(std::uint32_t e) const { return m_graph->get_target(e); }
    std::uint32_t get_target(std::uint32_t e) const { return m_graph->get_source(e); }
    const VertexProperty& get_vertex_property(std::uint32_t v) const { return m_graph->get_vertex_property(v); }
    const EdgeProperty& get_edge_property(std::uint32_t e) const { return m_graph->get_edge_property(e); }

    /// The viewed graph's edges entering v, in increasing edge number.
    auto get_out_edge_indices(std::uint32_t v) const
    {
        m_graph->check_vertex(v);
        struct Range
        {
            const std::uint32_t* first;
            const std::uint32_t* last;
            const std::uint32_t* begin() const noexcept { return first; }
            const std::uint32_t* end() const noexcept { return last; }
            std::size_t size() const noexcept { return last - first; }
        };
        const auto* data = m_in_edges.data();
        return Range { data + m_in_offsets[v], data + m_in_offsets[std::size_t(v) + 1] };
    }
    std::uint32_t get_out_degree(std::uint32_t v) const
    {
        m_graph->check_vertex(v);
        return m_in_offsets[std::size_t(v) + 1] - m_in_offsets[v];
    }
    void check_vertex(std::uint32_t v) const { m_graph->check_vertex(v); }

    const std::vector<std::uint32_t>& get_in_edges() const noexcept { return m_in_edges; }
    const std::vector<std::uint32_t>& get_in_offsets() const noexcept { return m_in_offsets; }

private:
    template<typename V, typename E>
    friend class BidirectionalStaticGraph;

    const G* m_graph;
    std::vector<std::uint32_t> m_in_edges;
    std::vector<std::uint32_t> m_in_offsets;
};

/// A `StaticGraph` together with the backward view of it. Moving keeps the view
/// pointing at the moved graph.
template<typename V, typename E>
class BidirectionalStaticGraph
{
public:
    using ForwardGraph = StaticGraph<V, E>;
    using BackwardGraph = BackwardStaticGraphView<ForwardGraph>;

    BidirectionalStaticGraph() : m_backward(m_forward) {}
    explicit BidirectionalStaticGraph(const StaticGraphBuilder<V, E>& builder) : m_forward(builder), m_backward(m_forward) {}
    explicit BidirectionalStaticGraph(ForwardGraph graph) : m_forward(std::move(graph)), m_backward(m_forward) {}

    BidirectionalStaticGraph(const BidirectionalStaticGraph&) = delete;
    BidirectionalStaticGraph& operator=(const BidirectionalStaticGraph&) = delete;
    BidirectionalStaticGraph(BidirectionalStaticGraph&& other) noexcept :
        m_forward(std::move(other.m_forward)),
        m_backward(std::move(other.m_backward))
    {
        m_backward.m_graph = &m_forward;
        other.m_backward.m_graph = &other.m_forward;
    }
    BidirectionalStaticGraph& operator=(BidirectionalStaticGraph&& other) noexcept
    {
        if (this != &other)
        {
            m_forward = std::move(other.m_forward);
            m_backward = std::move(other.m_backward);
            m_backward.m_graph = &m_forward;
            other.m_backward.m_graph = &other.m_forward;
        }
        return *this;
    }

    const ForwardGraph& get_forward_graph() const noexcept { return m_forward; }
    const BackwardGraph& get_backward_graph() const noexcept { return m_backward; }

private:
    ForwardGraph m_forward;
    BackwardGraph m_backward;
};

}
