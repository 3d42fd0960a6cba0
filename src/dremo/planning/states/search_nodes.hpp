#pragma once

#include "dremo/formalism/repository.hpp"
#include "dremo/planning/search/search_status.hpp"
#include "dremo/planning/states/state_repository.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace dremo::planning {

/// A ground action together with the repository holding its record.
using GroundActionView = quon::formalism::RecordView<formalism::planning::GroundAction>;

/// A state reached with path cost g.
template<typename Tag>
class Node
{
public:
    Node(StateView<Tag> state, double g) : m_state(std::move(state)), m_g(g) {}

    const StateView<Tag>& get_state() const noexcept { return m_state; }
    double get_g() const noexcept { return m_g; }

private:
    StateView<Tag> m_state;
    double m_g;
};

/// A node reached by a ground action.
template<typename Tag>
class LabeledNode
{
public:
    LabeledNode(GroundActionView label, Node<Tag> node) : m_label(label), m_node(std::move(node)) {}

    const GroundActionView& get_label() const noexcept { return m_label; }
    const Node<Tag>& get_node() const noexcept { return m_node; }

private:
    GroundActionView m_label;
    Node<Tag> m_node;
};

template<typename Tag>
class Plan
{
public:
    explicit Plan(Node<Tag> start) : m_start(std::move(start)) {}
    Plan(Node<Tag> start, std::vector<LabeledNode<Tag>> labeled_succ_nodes) : m_start(std::move(start)), m_steps(std::move(labeled_succ_nodes)) {}

    const Node<Tag>& get_start_node() const noexcept { return m_start; }
    const std::vector<LabeledNode<Tag>>& get_labeled_succ_nodes() const noexcept { return m_steps; }
    /// Number of actions.
    std::size_t get_length() const noexcept { return m_steps.size(); }
    /// Sum of the action costs.
    double get_cost() const noexcept { return m_steps.empty() ? 0.0 : m_steps.back().get_node().get_g() - m_start.get_g(); }

private:
    Node<Tag> m_start;
    std::vector<LabeledNode<Tag>> m_steps;
};

template<typename Tag>
struct SearchResult
{
    SearchStatus status = SearchStatus::IN_PROGRESS;
    std::optional<Plan<Tag>> plan;
    std::optional<Node<Tag>> goal_node;
    /// Plan positions where a loop starts and ends, for searches that detect loops.
    std::optional<std::pair<std::uint64_t, std::uint64_t>> loop;
};

}
