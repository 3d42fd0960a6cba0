#pragma once

#include "common/hash.hpp"
#include "common/indexed_hash_set.hpp"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <stdexcept>
#include <string>

namespace velka::graphs {

/// A vertex of a graph of kind G with vertex property type V. The record holds no
/// reference to its graph, so moving a graph never leaves a record pointing at the
/// old object: properties are reached through the graph (`get_vertex_property`).
template<typename G, typename V>
struct Vertex
{
    std::uint32_t index;
    std::uint32_t property_index;

    std::uint32_t get_index() const noexcept { return index; }
    std::uint32_t get_property_index() const noexcept { return property_index; }
};

/// A directed edge of a graph of kind G with edge property type E.
template<typename G, typename E>
struct Edge
{
    std::uint32_t index;
    std::uint32_t source;
    std::uint32_t target;
    std::uint32_t property_index;

    std::uint32_t get_index() const noexcept { return index; }
    std::uint32_t get_source() const noexcept { return source; }
    std::uint32_t get_target() const noexcept { return target; }
    std::uint32_t get_property_index() const noexcept { return property_index; }
};

/// Hash of the property stores: the property's own value hash, wrapped once more as
/// a one-member record.
template<typename T>
struct PropertyStoreHash
{
    std::uint64_t operator()(const T& value) const { return quon::hash_record(std::uint64_t(quon::Hash<T> {}(value))); }
};

/// Interning store of the vertex or edge properties of a graph.
template<typename T>
using PropertyStore = quon::IndexedHashSet<T, PropertyStoreHash<T>, quon::EqualTo<T>>;

/// Forward iterator over consecutive u32 numbers, produced without storage.
class IndexIterator
{
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::uint32_t;
    using difference_type = std::ptrdiff_t;
    using reference = std::uint32_t;
    using pointer = const std::uint32_t*;

    IndexIterator() = default;
    explicit IndexIterator(std::uint32_t value) noexcept : m_value(value) {}

    std::uint32_t operator*() const noexcept { return m_value; }
    IndexIterator& operator++() noexcept
    {
        ++m_value;
        return *this;
    }
    IndexIterator operator++(int) noexcept
    {
        auto copy = *this;
        ++m_value;
        return copy;
    }
    friend bool operator==(IndexIterator lhs, IndexIterator rhs) noexcept { return lhs.m_value == rhs.m_value; }

private:
    std::uint32_t m_value = 0;
};

/// The numbers first .. last - 1.
class IndexRange
{
public:
    IndexRange() = default;
    IndexRange(std::uint32_t first, std::uint32_t last) noexcept : m_first(first), m_last(last) {}

    IndexIterator begin() const noexcept { return IndexIterator(m_first); }
    IndexIterator end() const noexcept { return IndexIterator(m_last); }
    std::uint32_t size() const noexcept { return m_last - m_first; }
    bool empty() const noexcept { return m_first == m_last; }

private:
    std::uint32_t m_first = 0;
    std::uint32_t m_last = 0;
};

namespace detail {

[[noreturn]] inline void throw_vertex_out_of_range(std::uint64_t vertex, std::uint64_t num_vertices)
{
    throw std::out_of_range("Vertex index " + std::to_string(vertex) + " is out of range for a graph with " + std::to_string(num_vertices)
                            + " vertices.");
}

[[noreturn]] inline void throw_edge_out_of_range(std::uint64_t edge, std::uint64_t num_edges)
{
    throw std::out_of_range("Edge index " + std::to_string(edge) + " is out of range for a graph with " + std::to_string(num_edges)
                            + " edges.");
}

}

}
