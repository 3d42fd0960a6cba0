#pragma once

#include "common/to_uint.hpp"
#include "velka/graphs/records.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velka::graphs {

namespace detail {

/// The vertex and edge records and the property stores that a builder and a static
/// graph both hold, with the reads they share. Every number is checked.
template<typename G, typename V, typename E>
class StaticGraphRecords
{
public:
    using VertexProperty = V;
    using EdgeProperty = E;
    using VertexType = Vertex<G, V>;
    using EdgeType = Edge<G, E>;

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

    void check_vertex(std::uint32_t v) const
    {
        if (v >= m_vertices.size())
            throw_vertex_out_of_range(v, m_vertices.size());
    }
    const VertexType& get_vertex(std::uint32_t v) const
    {
        check_vertex(v);
        return m_vertices[v];
    }
    const EdgeType& get_edge(std::uint32_t e) const
    {
        if (e >= m_edges.size())
            throw_edge_out_of_range(e, m_edges.size());
        return m_edges[e];
    }

    const std::vector<VertexType>& get_vertices() const noexcept { return m_vertices; }
    const std::vector<EdgeType>& get_edges() const noexcept { return m_edges; }
    const PropertyStore<V>& get_vertex_properties() const noexcept { return m_vertex_properties; }
    const PropertyStore<E>& get_edge_properties() const noexcept { return m_edge_properties; }

protected:
    std::vector<VertexType> m_vertices;
    std::vector<EdgeType> m_edges;
    PropertyStore<V> m_vertex_properties;
    PropertyStore<E> m_edge_properties;
};

/// Offsets of a grouping of `edges` by `key(edge)` over n groups (n + 1 entries, running
/// sums) and, when `order` is given, the edge numbers in stable grouped order.
template<typename Edges, typename Key>
std::vector<std::uint32_t> group_edges(std::size_t n, const Edges& edges, Key key, std::vector<std::uint32_t>* order = nullptr)
{
    std::vector<std::uint32_t> offsets(n + 1, 0);
    for (const auto& edge : edges)
        ++offsets[key(edge) + 1];
    for (std::size_t i = 1; i < offsets.size(); ++i)
        offsets[i] += offsets[i - 1];
    if (order)
    {
        order->resize(edges.size());
        std::vector<std::uint32_t> cursor(offsets.begin(), offsets.end() - 1);
        for (const auto& edge : edges)
            (*order)[cursor[key(edge)]++] = edge.index;
    }
    return offsets;
}

}

/// Collects vertices and edges in any order; a `StaticGraph` is built from it. Edge
/// endpoints are stored as given, so edges may name vertices that are added later;
/// building a graph rejects endpoints that are not vertices.
template<typename V, typename E>
class StaticGraphBuilder : public detail::StaticGraphRecords<StaticGraphBuilder<V, E>, V, E>
{
    using Base = detail::StaticGraphRecords<StaticGraphBuilder<V, E>, V, E>;

    template<typename, typename>
    friend class StaticGraph;

public:
    using typename Base::EdgeType;
    using typename Base::VertexType;

    StaticGraphBuilder() = default;
    StaticGraphBuilder(const StaticGraphBuilder&) = delete;
    StaticGraphBuilder& operator=(const StaticGraphBuilder&) = delete;
    StaticGraphBuilder(StaticGraphBuilder&&) noexcept = default;
    StaticGraphBuilder& operator=(StaticGraphBuilder&&) noexcept = default;

    std::uint32_t add_vertex(const V& property)
    {
        const auto v = quon::to_uint_checked(this->m_vertices.size());
        const auto p = this->m_vertex_properties.insert(property).first;
        this->m_vertices.push_back(VertexType { v, p });
        return v;
    }

    std::uint32_t add_directed_edge(std::uint32_t source, std::uint32_t target, const E& property)
    {
        const auto e = quon::to_uint_checked(this->m_edges.size());
        const auto p = this->m_edge_properties.insert(property).first;
        this->m_edges.push_back(EdgeType { e, source, target, p });
        return e;
    }

    std::pair<std::uint32_t, std::uint32_t> add_undirected_edge(std::uint32_t lhs, std::uint32_t rhs, const E& property)
    {
        const auto forward = add_directed_edge(lhs, rhs, property);
        const auto backward = add_directed_edge(rhs, lhs, property);
        return { forward, backward };
    }

    /// True when every edge names vertices the builder has and the edges come numbered in
    /// source order, so that a static graph keeps every number.
    bool is_grouped_by_source() const noexcept
    {
        const auto n = this->m_vertices.size();
        std::uint32_t previous_source = 0;
        for (const auto& edge : this->m_edges)
        {
            if (edge.source >= n || edge.target >= n || edge.source < previous_source)
                return false;
            previous_source = edge.source;
        }
        return true;
    }

    void clear() noexcept
    {
        this->m_vertices.clear();
        this->m_edges.clear();
        this->m_vertex_properties.clear();
        this->m_edge_properties.clear();
    }
};

/// Immutable directed multigraph. Edges are numbered grouped by source vertex, so the
/// out-edges of v are the consecutive numbers out_offsets[v] .. out_offsets[v + 1] - 1.
template<typename V, typename E>
class StaticGraph : public detail::StaticGraphRecords<StaticGraph<V, E>, V, E>
{
    using Base = detail::StaticGraphRecords<StaticGraph<V, E>, V, E>;

public:
    using typename Base::EdgeType;
    using typename Base::VertexType;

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

        // Properties are inserted in vertex order, which normally reproduces the builder's
        // numbers; the records still take the numbers this store gives, since an equality
        // that answers differently the second time could merge two of the builder's values.
        const auto& builder_vertex_properties = builder.get_vertex_properties();
        std::vector<std::uint32_t> vertex_property_map(builder_vertex_properties.size(), UINT32_MAX);
        this->m_vertices.reserve(n);
        for (const auto& vertex : builder_vertices)
        {
            auto& p = vertex_property_map[vertex.property_index];
            if (p == UINT32_MAX)
                p = this->m_vertex_properties.insert(builder_vertex_properties[vertex.property_index]).first;
            this->m_vertices.push_back(VertexType { vertex.index, p });
        }

        // Stable counting sort by source; edge properties are renumbered in the new edge order.
        std::vector<std::uint32_t> order;
        m_out_offsets = detail::group_edges(n, builder_edges, [](const auto& edge) { return edge.source; }, &order);
        const auto& builder_edge_properties = builder.get_edge_properties();
        std::vector<std::uint32_t> property_map(builder_edge_properties.size(), UINT32_MAX);
        this->m_edges.reserve(builder_edges.size());
        for (std::uint32_t e = 0; e < order.size(); ++e)
        {
            const auto& edge = builder_edges[order[e]];
            auto& p = property_map[edge.property_index];
            if (p == UINT32_MAX)
                p = this->m_edge_properties.insert(builder_edge_properties[edge.property_index]).first;
            this->m_edges.push_back(EdgeType { e, edge.source, edge.target, p });
        }
    }

    /// Takes the property stores of a builder whose edges already come in source order (a
    /// breadth-first generator adds them so), without hashing any property again; the
    /// result equals the copy's. Any other builder is copied. The builder is left empty.
    explicit StaticGraph(StaticGraphBuilder<V, E>&& builder)
    {
        if (!builder.is_grouped_by_source())
        {
            *this = StaticGraph(static_cast<const StaticGraphBuilder<V, E>&>(builder));
            builder.clear();
            return;
        }
        const auto n = builder.m_vertices.size();
        this->m_vertices.reserve(n);
        for (const auto& vertex : builder.m_vertices)
            this->m_vertices.push_back(VertexType { vertex.index, vertex.property_index });
        this->m_edges.reserve(builder.m_edges.size());
        for (const auto& edge : builder.m_edges)
            this->m_edges.push_back(EdgeType { edge.index, edge.source, edge.target, edge.property_index });
        m_out_offsets = detail::group_edges(n, builder.m_edges, [](const auto& edge) { return edge.source; });
        this->m_vertex_properties = std::move(builder.m_vertex_properties);
        this->m_edge_properties = std::move(builder.m_edge_properties);
        // A moved-from property store has no storage left to clear.
        builder = StaticGraphBuilder<V, E>();
    }

    StaticGraph(const StaticGraph&) = delete;
    StaticGraph& operator=(const StaticGraph&) = delete;
    StaticGraph(StaticGraph&&) noexcept = default;
    StaticGraph& operator=(StaticGraph&&) noexcept = default;

    IndexRange get_out_edge_indices(std::uint32_t v) const
    {
        this->check_vertex(v);
        return { m_out_offsets[v], m_out_offsets[std::size_t(v) + 1] };
    }
    std::uint32_t get_out_degree(std::uint32_t v) const
    {
        this->check_vertex(v);
        return m_out_offsets[std::size_t(v) + 1] - m_out_offsets[v];
    }

    const std::vector<std::uint32_t>& get_out_offsets() const noexcept { return m_out_offsets; }

private:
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
        m_in_offsets = detail::group_edges(graph.get_num_vertices(), graph.get_edges(), [](const auto& edge) { return edge.target; }, &m_in_edges);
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
    explicit BidirectionalStaticGraph(StaticGraphBuilder<V, E>&& builder) : m_forward(std::move(builder)), m_backward(m_forward) {}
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
