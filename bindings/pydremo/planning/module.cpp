/*
 * Registers the planning bindings: shared types first, then tasks, generators, states and
 * searches, each for both the lifted and the ground tag.
 */
#include "bindings.hpp"
#include "module.hpp"

namespace nb = nanobind;

namespace pydremo::bindings {

void bind_planning(nb::module_& m)
{
    using dremo::planning::GroundTag;
    using dremo::planning::LiftedTag;
    bind_planning_common(m);
    bind_planning_tasks<LiftedTag>(m);
    bind_planning_tasks<GroundTag>(m);
    bind_planning_generators<GroundTag>(m);
    bind_planning_generators<LiftedTag>(m);
    bind_planning_states<GroundTag>(m);
    bind_planning_states<LiftedTag>(m);
    bind_planning_searches<GroundTag>(m);
    bind_planning_searches<LiftedTag>(m);
}

}
