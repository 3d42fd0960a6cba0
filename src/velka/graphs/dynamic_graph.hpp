/*
 * Keeps a mutable directed multigraph in hash maps keyed by vertex and edge numbers, with
 * properties interned in separate stores and reached by index from each record. Every live vertex
 * has an entry in the vertex map and in both adjacency maps. Every live edge number sits in its
 * source's out-set and its target's in-set, and the add and remove calls keep these in step. Freed
 * numbers go onto per-kind stacks that the private allocator pops before drawing a fresh one.
 * KeyIterator and KeyRange expose the live numbers by walking a map's keys, so they come in the
 * map's iteration order, not numeric order.
 */
#pragma once

#include "common/flat_hash.hpp"
#include "common/hash.hpp"
#include "velka/graphs/records.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velka::graphs {

/// Iterator over the keys of a u32-keyed flat hash map.
template<typename MapIterator>
class KeyIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::uint32_t;
    using difference_type = std::ptrdiff_t;
    using reference = std::uint32_t;
    using pointer = const std::uint32_t*;

    KeyIterator() = default;
    explicit KeyIterator(MapIterator it) : m_it(it) {}

    // Returns the key by value, matching `reference` being a plain u32, so no pointer into the map
    // escapes.
    std::uint32_t operator*() const { return m_it->first; }
    KeyIterator& operator++()
    {
        ++m_it;
        return *this;
    }
    KeyIterator operator++(int)
    {
        auto copy = *this;
        ++m_it;
        return copy;
    }
    friend bool operator==(const KeyIterator& lhs, const KeyIterator& rhs) { return lhs.m_it == rhs.m_it; }

private:
    MapIterator m_it {};
};

template<typename Map>
class KeyRange
{
public:
    using iterator = KeyIterator<typename Map::const_iterator>;

    // Holds a pointer, not a copy, so the range sees later insertions and removals and is valid
    // only while the map object it was given lives.
    explicit KeyRange(const Map& map) : m_map(&map) {}
    iterator begin() const { return iterator(m_map->begin()); }
    iterator end() const { return iterator(m_map->end()); }
    std::size_t size() const { return m_map->size(); }

private:
    const Map* m_map;
};

/// Mutable directed multigraph. Vertices and edges keep their numbers for life; numbers
/// of removed vertices and edges are reused, most recently freed first. Every operation
/// given a number that is not live throws std::out_of_range "phmap at(): lookup
/// non-existent key", except `contains_vertex` and `contains_edge`, and `remove_vertex`
/// and `remove_edge`, whose message names the missing vertex or edge.
template<typename V, typename E>
class DynamicGraph
{
public:
    using VertexProperty = V;
    using EdgeProperty = E;
    using VertexType = Vertex<DynamicGraph, V>;
    using EdgeType = Edge<DynamicGraph, E>;
    using IndexSet = gtl::flat_hash_set<std::uint32_t, quon::Hash<std::uint32_t>, quon::EqualTo<std::uint32_t>>;
    using VertexMap = gtl::flat_hash_map<std::uint32_t, VertexType, quon::Hash<std::uint32_t>, quon::EqualTo<std::uint32_t>>;
    using EdgeMap = gtl::flat_hash_map<std::uint32_t, EdgeType, quon::Hash<std::uint32_t>, quon::EqualTo<std::uint32_t>>;
    using AdjacencyMap = gtl::flat_hash_map<std::uint32_t, IndexSet, quon::Hash<std::uint32_t>, quon::EqualTo<std::uint32_t>>;

    DynamicGraph() = default;
    DynamicGraph(const DynamicGraph&) = delete;
    DynamicGraph& operator=(const DynamicGraph&) = delete;
    DynamicGraph(DynamicGraph&&) noexcept = default;
    DynamicGraph& operator=(DynamicGraph&&) noexcept = default;

    /// The property is stored before a number is allocated, so a failing property
    /// leaves the graph and its free numbers unchanged.
    std::uint32_t add_vertex(const V& property)
    {
        // The store interns: an equal property already present gives back its existing index, so
        // equal vertices share one slot.
        const auto p = m_vertex_properties.insert(property).first;
        const auto v = allocate(m_free_vertices, m_next_vertex);
        try
        {
            m_vertices.try_emplace(v, VertexType { v, p });
            // operator[] creates the out-set for v; each live vertex needs both adjacency entries
            // for the `at` lookups used everywhere else.
            m_out_edges[v].clear();
            m_in_edges[v].clear();
        }
        catch (...)
        {
            // The undo erases whichever of the three entries were made and returns v to the free
            // stack, so the number is handed out again next.
            m_out_edges.erase(v);
            m_in_edges.erase(v);
            m_vertices.erase(v);
            m_free_vertices.push_back(v);
            throw;
        }
        return v;
    }

    /// Both endpoints are looked up before anything changes: an edge is either fully
    /// linked into both adjacency sets or not added at all.
    std::uint32_t add_directed_edge(std::uint32_t source, std::uint32_t target, const E& property)
    {
        // Taken as references before any insert, so a missing source or target throws from `at`
        // before a number is drawn.
        auto& out = m_out_edges.at(source);
        auto& in = m_in_edges.at(target);
        const auto p = m_edge_properties.insert(property).first;
        const auto e = allocate(m_free_edges, m_next_edge);
        try
        {
            m_edges.try_emplace(e, EdgeType { e, source, target, p });
            out.insert(e);
            in.insert(e);
        }
        catch (...)
        {
            out.erase(e);
            in.erase(e);
            m_edges.erase(e);
            m_free_edges.push_back(e);
            throw;
        }
        return e;
    }

    std::pair<std::uint32_t, std::uint32_t> add_undirected_edge(std::uint32_t lhs, std::uint32_t rhs, const E& property)
    {
        // Both endpoints are checked up front; otherwise a missing rhs would throw only after the
        // forward edge had been added, leaving half of the pair.
        m_out_edges.at(lhs);
        m_out_edges.at(rhs);
        const auto forward = add_directed_edge(lhs, rhs, property);
        const auto backward = add_directed_edge(rhs, lhs, property);
        return { forward, backward };
    }

    void remove_edge(std::uint32_t e)
    {
        if (!contains_edge(e))
            throw std::out_of_range("The graph has no edge " + std::to_string(e) + ".");
        // `edge` refers into m_edges, so both adjacency sets are updated from it before its record
        // is erased.
        const auto& edge = m_edges.at(e);
        m_out_edges.at(edge.source).erase(e);
        m_in_edges.at(edge.target).erase(e);
        m_edges.erase(e);
        m_free_edges.push_back(e);
    }

    void remove_vertex(std::uint32_t v)
    {
        if (!contains_vertex(v))
            throw std::out_of_range("The graph has no vertex " + std::to_string(v) + ".");
        const auto& out = m_out_edges.at(v);
        const auto& in = m_in_edges.at(v);
        // One set, so that a self-loop (in both) is removed once.
        IndexSet incident;
        incident.reserve(out.size() + in.size());
        for (const auto e : out)
            incident.insert(e);
        for (const auto e : in)
            incident.insert(e);
        // With capacity reserved, the push_back calls inside remove_edge and below do not
        // reallocate, so the removal loop cannot stop partway on a reallocation.
        m_free_edges.reserve(m_free_edges.size() + incident.size());
        m_free_vertices.reserve(m_free_vertices.size() + 1);
        // Walks a copy because remove_edge erases from `out` and `in`. Example: out {4, 7}, in {7,
        // 9} with 7 a self-loop gives incident {4, 7, 9}, three removals; a second remove_edge(7)
        // would throw.
        for (const auto e : incident)
            remove_edge(e);
        m_out_edges.erase(v);
        m_in_edges.erase(v);
        m_vertices.erase(v);
        m_free_vertices.push_back(v);
    }

    bool contains_vertex(std::uint32_t v) const { return m_vertices.contains(v); }
    bool contains_edge(std::uint32_t e) const { return m_edges.contains(e); }

    void clear()
    {
        m_vertices.clear();
        // Clearing the free stacks and counters restarts numbering at 0, so numbers handed out
        // before clear are issued again.
        m_free_vertices.clear();
        m_next_vertex = 0;
        m_edges.clear();
        m_free_edges.clear();
        m_next_edge = 0;
        m_vertex_properties.clear();
        m_edge_properties.clear();
        m_out_edges.clear();
        m_in_edges.clear();
    }

    // Counts live entries only: after adding 0, 1, 2 and removing 1 this is 2 while the live
    // numbers are 0 and 2, so numbers are not a dense 0..n-1 range.
    std::uint64_t get_num_vertices() const noexcept { return m_vertices.size(); }
    std::uint64_t get_num_edges() const noexcept { return m_edges.size(); }
    KeyRange<VertexMap> get_vertex_indices() const { return KeyRange<VertexMap>(m_vertices); }
    KeyRange<EdgeMap> get_edge_indices() const { return KeyRange<EdgeMap>(m_edges); }

    std::uint32_t get_source(std::uint32_t e) const { return m_edges.at(e).source; }
    std::uint32_t get_target(std::uint32_t e) const { return m_edges.at(e).target; }
    // Two lookups: the vertex map gives the property index, which then indexes the interned store.
    const V& get_vertex_property(std::uint32_t v) const { return m_vertex_properties[m_vertices.at(v).property_index]; }
    const E& get_edge_property(std::uint32_t e) const { return m_edge_properties[m_edges.at(e).property_index]; }

    const IndexSet& get_out_edge_indices(std::uint32_t v) const { return m_out_edges.at(v); }
    const IndexSet& get_in_edge_indices(std::uint32_t v) const { return m_in_edges.at(v); }
    std::uint32_t get_out_degree(std::uint32_t v) const { return std::uint32_t(m_out_edges.at(v).size()); }
    std::uint32_t get_in_degree(std::uint32_t v) const { return std::uint32_t(m_in_edges.at(v).size()); }

    const VertexType& get_vertex(std::uint32_t v) const { return m_vertices.at(v); }
    const EdgeType& get_edge(std::uint32_t e) const { return m_edges.at(e); }
    // Used only for the throw of `at` on a number that is not live; the result is discarded.
    void check_vertex(std::uint32_t v) const { m_vertices.at(v); }

    const VertexMap& get_vertices() const noexcept { return m_vertices; }
    const EdgeMap& get_edges() const noexcept { return m_edges; }
    const PropertyStore<V>& get_vertex_properties() const noexcept { return m_vertex_properties; }
    const PropertyStore<E>& get_edge_properties() const noexcept { return m_edge_properties; }

private:
    static std::uint32_t allocate(std::vector<std::uint32_t>& free, std::uint32_t& next)
    {
        // Most recently freed first: after freeing 3 then 5, the next two calls return 5 then 3,
        // and only then `next`, which counts up.
        if (!free.empty())
        {
            const auto number = free.back();
            free.pop_back();
            return number;
        }
        return next++;
    }

    VertexMap m_vertices;
    std::vector<std::uint32_t> m_free_vertices;
    // One past the highest vertex number ever drawn fresh; it goes back to 0 only in clear.
    std::uint32_t m_next_vertex = 0;
    EdgeMap m_edges;
    std::vector<std::uint32_t> m_free_edges;
    std::uint32_t m_next_edge = 0;
    PropertyStore<V> m_vertex_properties;
    PropertyStore<E> m_edge_properties;
    // Edge numbers leaving each live vertex; together with m_in_edges it is keyed by the same
    // numbers as m_vertices.
    AdjacencyMap m_out_edges;
    AdjacencyMap m_in_edges;
};

}
