/*
 * Defines labels that name a vertex or edge of one state graph within a collection, plus a vertex
 * label that also carries goal-distance annotations. Each type gets equality, a value hash built
 * with quon::hash_record, a quon::Hash specialization forwarding to that hash, and an fmt
 * formatter.
 */
#pragma once

#include "common/hash.hpp"

#include <cstdint>
#include <fmt/format.h>
#include <limits>

namespace velka::datasets {

/// One vertex of one state graph out of a collection of state graphs.
struct EquivalenceVertexLabel
{
    // Position of the state graph within the collection.
    std::uint32_t state_graph_index = 0;
    // Vertex number within that state graph.
    std::uint32_t state_vertex_index = 0;

    friend bool operator==(const EquivalenceVertexLabel&, const EquivalenceVertexLabel&) = default;
};

/// One edge of one state graph out of a collection of state graphs.
struct EquivalenceEdgeLabel
{
    std::uint32_t state_graph_index = 0;
    std::uint32_t state_edge_index = 0;

    friend bool operator==(const EquivalenceEdgeLabel&, const EquivalenceEdgeLabel&) = default;
};

// Defaults describe a vertex with no known path to a goal: infinite distance and every flag false.
struct AnnotatedEquivalenceVertexLabel
{
    std::uint32_t state_graph_index = 0;
    std::uint32_t state_vertex_index = 0;
    double goal_distance = std::numeric_limits<double>::infinity();
    bool is_initial = false;
    bool is_goal = false;
    bool is_alive = false;
    bool is_unsolvable = false;

    // Written by hand because goal_distance is compared through quon::double_equal rather than ==.
    friend bool operator==(const AnnotatedEquivalenceVertexLabel& lhs, const AnnotatedEquivalenceVertexLabel& rhs)
    {
        return lhs.state_graph_index == rhs.state_graph_index && lhs.state_vertex_index == rhs.state_vertex_index
               && quon::double_equal(lhs.goal_distance, rhs.goal_distance) && lhs.is_initial == rhs.is_initial
               && lhs.is_goal == rhs.is_goal && lhs.is_alive == rhs.is_alive && lhs.is_unsolvable == rhs.is_unsolvable;
    }
};

/// Value hashes (the graphs' property stores wrap them once more); the indices enter
/// as plain numbers.
inline std::uint64_t value_hash(const EquivalenceVertexLabel& l) { return quon::hash_record(l.state_graph_index, l.state_vertex_index); }
inline std::uint64_t value_hash(const EquivalenceEdgeLabel& l) { return quon::hash_record(l.state_graph_index, l.state_edge_index); }
// Hashes every field that operator== compares, in the same order.
inline std::uint64_t value_hash(const AnnotatedEquivalenceVertexLabel& l)
{
    return quon::hash_record(l.state_graph_index, l.state_vertex_index, l.goal_distance, l.is_initial, l.is_goal, l.is_alive, l.is_unsolvable);
}

}

// The unqualified value_hash call is found by argument-dependent lookup in velka::datasets, since
// these specializations live in namespace quon.
template<>
struct quon::Hash<velka::datasets::EquivalenceVertexLabel>
{
    std::uint64_t operator()(const velka::datasets::EquivalenceVertexLabel& l) const { return value_hash(l); }
};
template<>
struct quon::Hash<velka::datasets::EquivalenceEdgeLabel>
{
    std::uint64_t operator()(const velka::datasets::EquivalenceEdgeLabel& l) const { return value_hash(l); }
};
template<>
struct quon::Hash<velka::datasets::AnnotatedEquivalenceVertexLabel>
{
    std::uint64_t operator()(const velka::datasets::AnnotatedEquivalenceVertexLabel& l) const { return value_hash(l); }
};

// Each field prints as name=value on its own line. The base string_view formatter then applies any
// width or alignment spec to the whole text.
template<>
struct fmt::formatter<velka::datasets::EquivalenceVertexLabel> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::datasets::EquivalenceVertexLabel& l, format_context& ctx) const
    {
        return fmt::formatter<fmt::string_view>::format(fmt::format("state_graph={}\nstate_vertex={}", l.state_graph_index, l.state_vertex_index), ctx);
    }
};
template<>
struct fmt::formatter<velka::datasets::EquivalenceEdgeLabel> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::datasets::EquivalenceEdgeLabel& l, format_context& ctx) const
    {
        return fmt::formatter<fmt::string_view>::format(fmt::format("state_graph={}\nstate_edge={}", l.state_graph_index, l.state_edge_index), ctx);
    }
};
template<>
struct fmt::formatter<velka::datasets::AnnotatedEquivalenceVertexLabel> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::datasets::AnnotatedEquivalenceVertexLabel& l, format_context& ctx) const
    {
        // fmt prints the flags as true or false and an infinite goal distance as inf.
        return fmt::formatter<fmt::string_view>::format(fmt::format("state_graph={}\nstate_vertex={}\ngoal_distance={}\ninitial={}\ngoal={}\nalive={}\nunsolvable={}",
                                                                    l.state_graph_index,
                                                                    l.state_vertex_index,
                                                                    l.goal_distance,
                                                                    l.is_initial,
                                                                    l.is_goal,
                                                                    l.is_alive,
                                                                    l.is_unsolvable),
                                                        ctx);
    }
};
