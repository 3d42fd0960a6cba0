#pragma once

// The records of a ground task, the last phase of grounding: one FDRVariable per
// variable, the goal as a ground condition, the ground axioms, and the FDRTask.

#include "dremo/planning/grounding/relaxed_reachability.hpp"
#include "dremo/planning/tasks/task.hpp"

namespace dremo::planning {

/// Fills `parts.variable_records` and `parts.fdr_task` from the other parts.
void record_fdr_task(formalism::planning::Repository& repository,
                     const Task<LiftedTag>& lifted,
                     const ReachableBindings& reachable,
                     GroundTaskParts& parts);

}
