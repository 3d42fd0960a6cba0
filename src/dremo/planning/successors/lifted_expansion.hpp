#pragma once

#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/successors/binding_tree_schedule.hpp"
#include "dremo/planning/successors/lifted_effects.hpp"
#include "dremo/planning/successors/schema_joins.hpp"
#include "dremo/planning/successors/state_blocks.hpp"
#include "dremo/planning/successors/transition.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <cstdint>
#include <memory>
#include <vector>

namespace dremo::planning {

/// The successors of a lifted task's states, by schema and then by binding: once the
/// task's binding tree is made (SharedBindingTree), the bindings it takes are matched as a
/// ground task's actions are; the other schemas are joined (SchemaJoins); each action's
/// successor is made by LiftedEffects. Ground actions are made, and recorded in the task,
/// when first produced.
class LiftedExpansion
{
public:
    explicit LiftedExpansion(Task<LiftedTag>& task);

    /// Replaces `out` by the transitions of a state of the repository.
    void expand(Task<LiftedTag>& task, StateRepository<LiftedTag>& repository, std::uint32_t state, std::vector<Transition>& out);

private:
    /// Prepares the joins of the schemas not prepared yet, timed in batches of 1, 2, 4, ...
    /// joins up to 32; between batches from the second on, the task's binding tree may take
    /// steps in place of those left, expected to cost what the latest batch took per join, and
    /// once it is made they are not prepared (SharedBindingTree::replaces_preparing).
    void prepare_joins(const Task<LiftedTag>& task);

    /// Joins and the effects left to them read the state as an atom set, kept with masks
    /// while the atoms fit in this many blocks: small states are cheaper to intersect with
    /// masks than to regroup for every state.
    static constexpr std::size_t max_masked_blocks = 64;

    std::shared_ptr<SharedBindingTree> m_shared;
    std::vector<std::uint32_t> m_items;
    SchemaJoins m_joins;
    LiftedEffects m_effects;
    AtomSet m_atoms;
    SourceState m_source;
    std::vector<std::uint64_t> m_successor;
    std::uint64_t m_expansion = 0;
};

}
