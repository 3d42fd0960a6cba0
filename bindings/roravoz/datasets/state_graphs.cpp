#include "datasets/datasets.hpp"

namespace nb = nanobind;

namespace roravoz::bindings::datasets {

void bind_state_graphs(nb::module_& m)
{
    bind_state_graph_generation_options(m);
}

}
