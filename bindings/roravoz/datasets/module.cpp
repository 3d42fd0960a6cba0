/*
 * Fills the datasets submodule: enums first, then task classes, state graphs and equivalence
 * graphs. Later bindings take these enums as fields or arguments.
 */
#include "datasets/datasets.hpp"
#include "module/submodules.hpp"
#include "velka/datasets/enums.hpp"

namespace nb = nanobind;

namespace roravoz::bindings {

void bind_datasets_module(nb::module_& m)
{
    datasets::bind_datasets_enums(m);
    datasets::bind_task_classes(m);
    datasets::bind_state_graphs(m);
    datasets::bind_equivalence_graphs(m);
}

}

namespace roravoz::bindings::datasets {

void bind_datasets_enums(nb::module_& m)
{
    using velka::datasets::EquivalencePolicyMode;
    using velka::datasets::StateGraphCostMode;

    // The Python names match the C++ enumerators.
    nb::enum_<StateGraphCostMode>(m, "StateGraphCostMode")
        .value("UNIT_COST", StateGraphCostMode::UNIT_COST)
        .value("ACTION_COST", StateGraphCostMode::ACTION_COST);
    // The policy mode is stored in the policy_mode field of EquivalenceGraphGenerationOptions.
    nb::enum_<EquivalencePolicyMode>(m, "EquivalencePolicyMode")
        .value("IDENTITY", EquivalencePolicyMode::IDENTITY)
        .value("GI", EquivalencePolicyMode::GI);
}

}
