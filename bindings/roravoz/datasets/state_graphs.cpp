/*
 * Registers the state-graph Python classes: the edge label class gets read-only action and cost
 * attributes plus the shared label protocol, hashed with value_hash. bind_state_graphs then
 * registers generation options, edge labels, ground graphs and lifted graphs, in that order.
 */
#include "datasets/datasets.hpp"
#include "datasets/label_protocol.hpp"
#include "velka/datasets/state_graph_labels.hpp"

namespace nb = nanobind;

namespace roravoz::bindings::datasets {

void bind_state_graph_edge_label(nb::module_& m)
{
    using velka::datasets::StateGraphEdgeLabel;

    auto edge_label = nb::class_<StateGraphEdgeLabel>(m, "StateGraphEdgeLabel")
                          .def_ro("action", &StateGraphEdgeLabel::action)
                          .def_ro("cost", &StateGraphEdgeLabel::cost);
    bind_label_protocol(edge_label, [](const StateGraphEdgeLabel& label) { return velka::datasets::value_hash(label); });
}

void bind_state_graphs(nb::module_& m)
{
    bind_state_graph_generation_options(m);
    bind_state_graph_edge_label(m);
    bind_ground_state_graphs(m);
    bind_lifted_state_graphs(m);
}

}
