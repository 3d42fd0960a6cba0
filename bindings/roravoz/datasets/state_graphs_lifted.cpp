/*
 * Registers the lifted state graph classes through the tag-generic binder.
 */
#include "datasets/datasets.hpp"
#include "datasets/state_graph_classes.hpp"

namespace roravoz::bindings::datasets {

void bind_lifted_state_graphs(nanobind::module_& m) { bind_state_graphs_of<dremo::planning::LiftedTag>(m); }

}
