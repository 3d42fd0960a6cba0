/*
 * Defines the vertex and edge labels of state graphs, with their equality, value hashes and fmt
 * formatters. A state is identified by two numbers read from its identifying members, and plain
 * vertex labels compare and hash that pair alone. Annotated vertex labels also compare and hash
 * the goal distance and four flags. Edge labels compare and hash only the action index and the
 * cost, never the owner pointer. The quon::Hash specializations forward to value_hash, so quon
 * hashing of a label agrees with its operator==.
 */
#pragma once

#include "common/hash.hpp"
#include "quon/view.hpp"
#include "velka/datasets/planning.hpp"

#include <cstdint>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <tuple>
#include <utility>

namespace velka::datasets {

namespace detail {

// These overloads accept either a raw uint32 or an index type with a `.value` member, so identity
// extraction works for both kinds of member.
inline std::uint32_t index_value(std::uint32_t v) noexcept { return v; }
template<typename I>
    requires requires(const I& i) { i.value; }
std::uint32_t index_value(const I& i) noexcept
{
    return i.value;
}

}

/// The two numbers that identify a state, index first.
template<typename Tag>
std::pair<std::uint32_t, std::uint32_t> state_identity(const StateView<Tag>& state)
{
    // Reads elements 0 and 1 of the tuple-like identifying members and turns each into a uint32.
    const auto members = state.identifying_members();
    return { detail::index_value(std::get<0>(members)), detail::index_value(std::get<1>(members)) };
}

template<typename Tag>
bool states_equal(const StateView<Tag>& lhs, const StateView<Tag>& rhs)
{
    return state_identity<Tag>(lhs) == state_identity<Tag>(rhs);
}

/// Value hash of a state's identifying members: the index hashed as an index, the
/// second member as itself.
inline std::uint64_t hash_state_identity(std::uint32_t index, std::uint32_t number) noexcept
{
    return quon::hash_view_identity(index, number);
}

template<typename Tag>
std::uint64_t state_hash(const StateView<Tag>& state)
{
    const auto [index, number] = state_identity<Tag>(state);
    return hash_state_identity(index, number);
}

/// Value hash of a vertex label from its state's hash.
inline std::uint64_t hash_vertex_label(std::uint64_t state_hash) noexcept
{
    // The seed is 1 here, while it is 6 for annotated labels and 2 for edge labels, so the label
    // kinds start apart. Each kind adds golden_ratio_32 at the end.
    std::uint64_t seed = 1;
    quon::hash_combine(seed, state_hash);
    return seed + quon::golden_ratio_32;
}

template<typename Tag>
struct StateGraphVertexLabel
{
    StateView<Tag> state;

    friend bool operator==(const StateGraphVertexLabel& lhs, const StateGraphVertexLabel& rhs) { return states_equal<Tag>(lhs.state, rhs.state); }
};

template<typename Tag>
struct AnnotatedStateGraphVertexLabel
{
    StateView<Tag> state;
    double goal_distance;
    bool is_initial;
    bool is_goal;
    bool is_alive;
    bool is_unsolvable;

    friend bool operator==(const AnnotatedStateGraphVertexLabel& lhs, const AnnotatedStateGraphVertexLabel& rhs)
    {
        // Every field takes part, the distance through quon::double_equal. Two annotations of one
        // state that differ in any flag are therefore unequal.
        return states_equal<Tag>(lhs.state, rhs.state) && quon::double_equal(lhs.goal_distance, rhs.goal_distance) && lhs.is_initial == rhs.is_initial
               && lhs.is_goal == rhs.is_goal && lhs.is_alive == rhs.is_alive && lhs.is_unsolvable == rhs.is_unsolvable;
    }
};

/// A transition of a state graph: the ground action and its cost. `owner` keeps the
/// planning task (and with it the formalism repository the action refers into) alive
/// as long as the label lives; it takes no part in equality or hashing.
struct StateGraphEdgeLabel
{
    GroundActionView action;
    double cost;
    // Empty by default, and a label built without one does not keep the task alive.
    std::shared_ptr<const void> owner = nullptr;

    friend bool operator==(const StateGraphEdgeLabel& lhs, const StateGraphEdgeLabel& rhs)
    {
        // Only the action's index is compared, not the repository it comes from.
        return lhs.action.get_index() == rhs.action.get_index() && quon::double_equal(lhs.cost, rhs.cost);
    }
};

template<typename Tag>
std::uint64_t value_hash(const StateGraphVertexLabel<Tag>& label)
{
    return hash_vertex_label(state_hash<Tag>(label.state));
}

template<typename Tag>
std::uint64_t value_hash(const AnnotatedStateGraphVertexLabel<Tag>& label)
{
    std::uint64_t seed = 6;
    quon::hash_combine(seed, state_hash<Tag>(label.state));
    // The flags are combined in declaration order after the hashed distance. Reordering these
    // steps changes every hash value.
    quon::hash_combine(seed, quon::Hash<double> {}(label.goal_distance));
    quon::hash_combine(seed, label.is_initial);
    quon::hash_combine(seed, label.is_goal);
    quon::hash_combine(seed, label.is_alive);
    quon::hash_combine(seed, label.is_unsolvable);
    return seed + quon::golden_ratio_32;
}

inline std::uint64_t value_hash(const StateGraphEdgeLabel& label)
{
    std::uint64_t seed = 2;
    // Hashes exactly the two fields that equality compares, so equal labels hash equally. The
    // owner is left out for the same reason.
    quon::hash_combine(seed, quon::hash_u32_member_tuple(detail::index_value(label.action.get_index())));
    quon::hash_combine(seed, quon::Hash<double> {}(label.cost));
    return seed + quon::golden_ratio_32;
}

/// "(schema object ...)\ncost=<cost>"; walks the formalism repository chain each time.
std::string format_edge_label(const StateGraphEdgeLabel& label);

}

template<typename Tag>
struct quon::Hash<velka::datasets::StateGraphVertexLabel<Tag>>
{
    std::uint64_t operator()(const velka::datasets::StateGraphVertexLabel<Tag>& label) const { return velka::datasets::value_hash(label); }
};
template<typename Tag>
struct quon::Hash<velka::datasets::AnnotatedStateGraphVertexLabel<Tag>>
{
    std::uint64_t operator()(const velka::datasets::AnnotatedStateGraphVertexLabel<Tag>& label) const { return velka::datasets::value_hash(label); }
};
template<>
struct quon::Hash<velka::datasets::StateGraphEdgeLabel>
{
    std::uint64_t operator()(const velka::datasets::StateGraphEdgeLabel& label) const { return velka::datasets::value_hash(label); }
};

template<typename Tag>
struct fmt::formatter<velka::datasets::StateGraphVertexLabel<Tag>> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::datasets::StateGraphVertexLabel<Tag>& label, format_context& ctx) const
    {
        // Prints only the first identity number, the index, for example "state=7". Two states that
        // share an index but differ in the second number print alike.
        return fmt::formatter<fmt::string_view>::format(fmt::format("state={}", velka::datasets::state_identity<Tag>(label.state).first), ctx);
    }
};

template<typename Tag>
struct fmt::formatter<velka::datasets::AnnotatedStateGraphVertexLabel<Tag>> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::datasets::AnnotatedStateGraphVertexLabel<Tag>& label, format_context& ctx) const
    {
        // Prints one key=value per line, with bools shown by fmt as true or false.
        return fmt::formatter<fmt::string_view>::format(fmt::format("state={}\ngoal_distance={}\ninitial={}\ngoal={}\nalive={}\nunsolvable={}",
                                                                    velka::datasets::state_identity<Tag>(label.state).first,
                                                                    label.goal_distance,
                                                                    label.is_initial,
                                                                    label.is_goal,
                                                                    label.is_alive,
                                                                    label.is_unsolvable),
                                                        ctx);
    }
};

template<>
struct fmt::formatter<velka::datasets::StateGraphEdgeLabel> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::datasets::StateGraphEdgeLabel& label, format_context& ctx) const
    {
        // Formatting goes through the string_view base, so width and alignment specs apply to the
        // whole multi-line text.
        return fmt::formatter<fmt::string_view>::format(velka::datasets::format_edge_label(label), ctx);
    }
};
