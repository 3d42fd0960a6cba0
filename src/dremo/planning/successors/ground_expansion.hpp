#pragma once

#include "dremo/planning/matching/match_tree_tuner.hpp"
#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/successors/state_blocks.hpp"
#include "dremo/planning/successors/transition.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <cstdint>
#include <vector>

namespace dremo::planning {

/// The successors of a ground task's states, in ground action index order: the task's
/// match tree finds the applicable actions, and each action's conditional effects are
/// compiled once into runs of numbers (condition tests, deletes, adds), so that a
/// successor tests each condition once, deleting as it goes, then adds for the effects
/// that fired. The generator starts from the task's tree and, as its tuner finds one
/// cheaper on the states it expands, uses a tree of its own with another test order.
class GroundExpansion
{
public:
    explicit GroundExpansion(const Task<GroundTag>& task);

    /// Replaces `out` by the transitions of a state of the repository.
    void expand(const Task<GroundTag>& task, StateRepository<GroundTag>& repository, std::uint32_t state, std::vector<Transition>& out);

private:
    /// Makes the tree again if the tuner finds a cheaper test order.
    void retune(const Task<GroundTag>& task, const MatchTree& current);

    MatchTreeTuner m_tuner;
    MatchTree m_tree;
    bool m_own_tree = false;  ///< m_tree replaces the task's

    /// The conditional effects of each action (from an offset), each as one run of
    /// numbers: its condition's positive tests, its negated tests, its deletes and its
    /// adds. Tests are positions in `m_source_bits`.
    struct GroundEffect
    {
        std::uint32_t tests;
        std::uint32_t negated;
        std::uint32_t deletes;
        std::uint32_t adds;
        std::uint32_t end;
    };
    std::vector<std::uint32_t> m_effect_offsets;
    std::vector<GroundEffect> m_effects;
    std::vector<std::uint32_t> m_effect_items;
    std::size_t m_fluent_blocks = 0;
    std::size_t m_derived_blocks = 0;

    SourceState m_source;
    std::vector<std::uint64_t> m_source_bits;  ///< the fluent blocks, then the derived ones
    std::vector<std::uint64_t> m_successor;
    std::vector<std::uint32_t> m_candidates;
    std::vector<std::uint32_t> m_fired;
};

}
