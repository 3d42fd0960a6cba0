#pragma once

#include <nanobind/nanobind.h>

#include <chrono>
#include <optional>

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

/// The generation time limit crosses the boundary as a datetime.timedelta, or a float
/// of seconds on input.
nanobind::object max_time_to_python(const std::optional<std::chrono::nanoseconds>& max_time);
std::optional<std::chrono::nanoseconds> max_time_from_python(nanobind::handle value);

}
