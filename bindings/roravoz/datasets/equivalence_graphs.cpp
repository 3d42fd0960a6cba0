/*
 * Registers the Python classes for equivalence graphs: the generation options, three label types
 * and two families of static graphs. One graph family carries plain vertex labels and the other
 * annotated ones, and both share EquivalenceEdgeLabel. Every label class gets read-write fields, a
 * default constructor and text, equality and hash methods from bind_label_protocol, which hashes
 * through value_hash.
 */
#include "datasets/datasets.hpp"
#include "datasets/label_graphs.hpp"
#include "datasets/label_protocol.hpp"
#include "velka/datasets/equivalence_labels.hpp"
#include "velka/datasets/options.hpp"

namespace nb = nanobind;

namespace roravoz::bindings::datasets {

namespace {

// One helper serves all three label types, and velka::datasets::value_hash is passed in as the
// hash function.
template<typename Label>
void bind_equivalence_label_protocol(nb::class_<Label>& cls)
{
    bind_label_protocol(cls, [](const Label& label) { return velka::datasets::value_hash(label); });
}

}

void bind_equivalence_graphs(nb::module_& m)
{
    using namespace velka::datasets;

    // The options class has a default constructor and two writable fields.
    nb::class_<EquivalenceGraphGenerationOptions>(m, "EquivalenceGraphGenerationOptions")
        .def(nb::init<>())
        .def_rw("state_graph_options", &EquivalenceGraphGenerationOptions::state_graph_options)
        .def_rw("policy_mode", &EquivalenceGraphGenerationOptions::policy_mode);

    // The class object is kept so that the label protocol can be added to it after its fields.
    auto vertex_label = nb::class_<EquivalenceVertexLabel>(m, "EquivalenceVertexLabel")
                            .def(nb::init<>())
                            .def_rw("state_graph_index", &EquivalenceVertexLabel::state_graph_index)
                            .def_rw("state_vertex_index", &EquivalenceVertexLabel::state_vertex_index);
    bind_equivalence_label_protocol(vertex_label);

    // This label adds a goal distance and four flags to the graph and vertex indices.
    auto annotated_vertex_label = nb::class_<AnnotatedEquivalenceVertexLabel>(m, "AnnotatedEquivalenceVertexLabel")
                                      .def(nb::init<>())
                                      .def_rw("state_graph_index", &AnnotatedEquivalenceVertexLabel::state_graph_index)
                                      .def_rw("state_vertex_index", &AnnotatedEquivalenceVertexLabel::state_vertex_index)
                                      .def_rw("goal_distance", &AnnotatedEquivalenceVertexLabel::goal_distance)
                                      .def_rw("is_initial", &AnnotatedEquivalenceVertexLabel::is_initial)
                                      .def_rw("is_goal", &AnnotatedEquivalenceVertexLabel::is_goal)
                                      .def_rw("is_alive", &AnnotatedEquivalenceVertexLabel::is_alive)
                                      .def_rw("is_unsolvable", &AnnotatedEquivalenceVertexLabel::is_unsolvable);
    bind_equivalence_label_protocol(annotated_vertex_label);

    // Edge labels point back to an edge of a state graph by graph index and edge index.
    auto edge_label = nb::class_<EquivalenceEdgeLabel>(m, "EquivalenceEdgeLabel")
                          .def(nb::init<>())
                          .def_rw("state_graph_index", &EquivalenceEdgeLabel::state_graph_index)
                          .def_rw("state_edge_index", &EquivalenceEdgeLabel::state_edge_index);
    bind_equivalence_label_protocol(edge_label);

    // The names follow the order bind_static_label_graphs registers in: builder, static graph,
    // backward view, bidirectional graph.
    bind_static_label_graphs<EquivalenceVertexLabel, EquivalenceEdgeLabel>(
        m, { "EquivalenceGraphBuilder", "StaticEquivalenceGraph", "BackwardEquivalenceGraphView", "EquivalenceGraph" });
    // Only the vertex label type differs here, so the edge label class registered above serves
    // both graph families.
    bind_static_label_graphs<AnnotatedEquivalenceVertexLabel, EquivalenceEdgeLabel>(m,
                                                                                   { "AnnotatedEquivalenceGraphBuilder",
                                                                                     "StaticAnnotatedEquivalenceGraph",
                                                                                     "BackwardAnnotatedEquivalenceGraphView",
                                                                                     "AnnotatedEquivalenceGraph" });
}

}
