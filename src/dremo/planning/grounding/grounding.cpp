/*
 * Runs the grounding phases in order: relaxed reachability, fluent variable numbering, then
 * instantiation of actions, axioms, goal and initial state. The results are wrapped in a ground
 * task that keeps a reference to the lifted one.
 */
#include "dremo/planning/grounding/fdr_records.hpp"
#include "dremo/planning/grounding/ground_instantiation.hpp"
#include "dremo/planning/grounding/relaxed_reachability.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <stdexcept>

namespace dremo::planning {

std::shared_ptr<Task<GroundTag>> ground(const std::shared_ptr<Task<LiftedTag>>& lifted)
{
    if (!lifted)
        throw std::invalid_argument("ground: the lifted task is empty.");
    auto reachable = explore_relaxed_reachability(*lifted);

    GroundTaskParts parts;
    auto variables = number_fluent_variables(*lifted, reachable.reached);
    parts.derived_atoms = reachable.reached.truth(PredicateKind::Derived).to_indices();
    instantiate_actions(*lifted, reachable, variables, parts);
    instantiate_axioms(*lifted, reachable, variables, parts);
    instantiate_goal_and_initial_state(*lifted, variables, parts);
    // The move comes last because all three instantiation steps read `variables`.
    parts.variable_atoms = std::move(variables.atoms);

    // The FDR records are written only when the lifted task has a repository.
    if (auto* repository = lifted->get_repository().get())
        record_fdr_task(*repository, *lifted, reachable, parts);
    return std::make_shared<Task<GroundTag>>(lifted, std::move(parts));
}

}
