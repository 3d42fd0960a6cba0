/*
 * Declares the registration functions of the datasets submodule: enums, task classes, state graphs
 * and equivalence graphs, plus the separately compiled parts of the state-graph registration.
 */
#pragma once

#include <nanobind/nanobind.h>

namespace roravoz::bindings::datasets {

void bind_datasets_enums(nanobind::module_& m);
void bind_task_classes(nanobind::module_& m);
void bind_state_graphs(nanobind::module_& m);
void bind_equivalence_graphs(nanobind::module_& m);

// Pieces of bind_state_graphs, one translation unit each.
void bind_state_graph_generation_options(nanobind::module_& m);
void bind_state_graph_edge_label(nanobind::module_& m);
void bind_ground_state_graphs(nanobind::module_& m);
void bind_lifted_state_graphs(nanobind::module_& m);

}
