/*
 * Registers StateGraphGenerationOptions with a default constructor, a writable max_num_states and
 * a max_time property that def_max_time defines.
 */
#include "datasets/datasets.hpp"
#include "max_time.hpp"
#include "velka/datasets/options.hpp"

namespace nb = nanobind;

namespace roravoz::bindings::datasets {

void bind_state_graph_generation_options(nb::module_& m)
{
    using velka::datasets::StateGraphGenerationOptions;

    nb::class_<StateGraphGenerationOptions> options(m, "StateGraphGenerationOptions");
    options.def(nb::init<>()).def_rw("max_num_states", &StateGraphGenerationOptions::max_num_states);
    roravoz::shared::def_max_time(options, &StateGraphGenerationOptions::max_time);
}

}
