#pragma once

// Instantiation, the second phase of grounding: the reachable bindings become
// ground actions and axioms over FDR variables, and the goal and the initial state
// are written in those variables.

#include "dremo/planning/grounding/relaxed_reachability.hpp"
#include "dremo/planning/tasks/task.hpp"

#include "common/flat_hash.hpp"

#include <cstdint>
#include <vector>

namespace dremo::planning {

struct FluentVariables
{
    std::vector<std::uint32_t> atoms;  ///< the fluent atom of each variable
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> of_atom;
};

/// One binary variable per reachable fluent atom, and per goal atom so that an
/// unreachable goal stays representable, in atom order.
FluentVariables number_fluent_variables(const Task<LiftedTag>& lifted, const AtomSet& reached);

/// Ground actions in ascending formalism index; actions and axioms whose positive
/// conditions can never hold are left out. Each schema's actions are made in binding order.
void instantiate_actions(Task<LiftedTag>& lifted, const ReachableBindings& reachable, const FluentVariables& variables, GroundTaskParts& parts);
void instantiate_axioms(Task<LiftedTag>& lifted, const ReachableBindings& reachable, const FluentVariables& variables, GroundTaskParts& parts);
void instantiate_goal_and_initial_state(const Task<LiftedTag>& lifted, const FluentVariables& variables, GroundTaskParts& parts);

}
