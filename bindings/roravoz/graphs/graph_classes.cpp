#include "graphs/graph_binders.hpp"
#include "graphs/graph_module.hpp"

#include <nanobind/stl/pair.h>

namespace nb = nanobind;
using namespace nb::literals;

namespace roravoz::bindings {

namespace {

/// The stored Python object itself, not a copy.
template<typename G>
nb::object vertex_property_object(const G& graph, std::uint32_t vertex)
{
    return graph.get_vertex_property(vertex).get_object();
}

template<typename G>
nb::object edge_property_object(const G& graph, std::uint32_t edge)
{
    return graph.get_edge_property(edge).get_object();
}

PyObjectProperty make_python_property(nb::handle object) { return PyObjectProperty(object); }

template<typename G, typename... Options>
void bind_python_graph_common_methods(nb::class_<G, Options...>& cls)
{
    bind_graph_common_methods(cls, &vertex_property_object<G>, &edge_property_object<G>);
}

}

void bind_graph_classes(nb::module_& m)
{
    auto dynamic_graph = nb::class_<PyDynamicGraph>(m, "DynamicGraph");
    dynamic_graph.def(nb::init<>()).def("clear", [](PyDynamicGraph& graph) {
        // Releasing the properties may run Python code; it must not reach the half-cleared graph.
        const GraphModification modification(&graph);
        graph.clear();
    });
    bind_python_graph_common_methods(dynamic_graph);
    bind_out_edge_methods(dynamic_graph);
    bind_in_edge_methods(dynamic_graph);
    bind_graph_add_methods(dynamic_graph, &make_python_property);
    dynamic_graph
        .def(
            "remove_vertex",
            [](PyDynamicGraph& graph, std::uint32_t vertex)
            {
                const GraphModification modification(&graph);
                graph.remove_vertex(vertex);
            },
            "vertex"_a)
        .def(
            "remove_edge",
            [](PyDynamicGraph& graph, std::uint32_t edge)
            {
                const GraphModification modification(&graph);
                graph.remove_edge(edge);
            },
            "edge"_a)
        .def("contains_vertex", &PyDynamicGraph::contains_vertex, "vertex"_a)
        .def("contains_edge", &PyDynamicGraph::contains_edge, "edge"_a);

    auto builder = nb::class_<PyStaticGraphBuilder>(m, "StaticGraphBuilder");
    builder.def(nb::init<>()).def("clear", [](PyStaticGraphBuilder& graph) {
        const GraphModification modification(&graph);
        graph.clear();
    });
    bind_python_graph_common_methods(builder);
    bind_graph_add_methods(builder, &make_python_property);

    auto static_graph = nb::class_<PyStaticGraph>(m, "StaticGraph");
    static_graph.def(nb::init<>()).def("__init__", [](PyStaticGraph* self, const PyStaticGraphBuilder& builder) {
        // Copying the edge properties compares Python objects, whose code must not change the builder.
        const GraphUse use(&builder);
        new (self) PyStaticGraph(builder);
    });
    bind_python_graph_common_methods(static_graph);
    bind_out_edge_methods(static_graph);

    auto backward_view = nb::class_<PyBackwardStaticGraphView>(m, "BackwardStaticGraphView");
    bind_python_graph_common_methods(backward_view);
    bind_out_edge_methods(backward_view);

    nb::class_<PyBidirectionalStaticGraph>(m, "BidirectionalStaticGraph")
        .def(nb::init<>())
        .def("__init__",
             [](PyBidirectionalStaticGraph* self, const PyStaticGraphBuilder& builder)
             {
                 const GraphUse use(&builder);
                 new (self) PyBidirectionalStaticGraph(builder);
             })
        .def("get_forward_graph", &PyBidirectionalStaticGraph::get_forward_graph, nb::rv_policy::reference_internal)
        .def("get_backward_graph", &PyBidirectionalStaticGraph::get_backward_graph, nb::rv_policy::reference_internal)
        .def("__str__", &graph_text<PyBidirectionalStaticGraph>)
        .def("__repr__", &graph_text<PyBidirectionalStaticGraph>);
}

}
