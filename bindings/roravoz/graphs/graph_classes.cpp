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

const velka::graphs::PyStaticGraph& property_owner(const PyBidirectionalStaticGraph& graph) { return graph.get_forward_graph(); }
template<typename G>
const G& property_owner(const G& graph)
{
    return graph;
}

/// Lets the cyclic garbage collector see the Python objects a graph stores, so that a
/// property referring back to its graph does not keep both alive forever. Only
/// instances that own their graph report them; views into another graph do not.
template<typename G>
int traverse_graph(PyObject* self, visitproc visit, void* arg)
{
    Py_VISIT(Py_TYPE(self));
    const auto [ready, owned] = nb::inst_state(self);
    if (!ready || !owned)
        return 0;
    const auto& graph = property_owner(*nb::inst_ptr<G>(self));
    for (const auto* store : { &graph.get_vertex_properties(), &graph.get_edge_properties() })
        for (std::uint64_t i = 0; i < store->size(); ++i)
            Py_VISIT((*store)[std::uint32_t(i)].ptr());
    return 0;
}

/// Leaves the graph empty before its properties are released: code run by their
/// release (a `__del__`, the garbage collector walking the graph) sees a consistent,
/// empty graph instead of half-destroyed stores.
template<typename G>
void release_contents(G& graph)
{
    G released = std::move(graph);
    graph = G();
}

template<typename G>
int clear_graph(PyObject* self)
{
    const auto [ready, owned] = nb::inst_state(self);
    if (ready && owned)
        release_contents(*nb::inst_ptr<G>(self));
    return 0;
}

/// `clear` of the mutable graphs; the graph counts as in use until its properties are released.
template<typename G>
void clear_python_graph(G& graph)
{
    const GraphModification modification(&graph);
    release_contents(graph);
}

template<typename G>
PyType_Slot graph_type_slots[] = { { Py_tp_traverse, (void*) &traverse_graph<G> }, { Py_tp_clear, (void*) &clear_graph<G> }, { 0, nullptr } };

template<typename G, typename... Options>
void bind_python_graph_common_methods(nb::class_<G, Options...>& cls)
{
    bind_graph_common_methods(cls, &vertex_property_object<G>, &edge_property_object<G>);
}

}

void bind_graph_classes(nb::module_& m)
{
    auto dynamic_graph = nb::class_<PyDynamicGraph>(m, "DynamicGraph", nb::type_slots(graph_type_slots<PyDynamicGraph>));
    dynamic_graph.def(nb::init<>()).def("clear", &clear_python_graph<PyDynamicGraph>);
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

    auto builder_class = nb::class_<PyStaticGraphBuilder>(m, "StaticGraphBuilder", nb::type_slots(graph_type_slots<PyStaticGraphBuilder>));
    builder_class.def(nb::init<>()).def("clear", &clear_python_graph<PyStaticGraphBuilder>);
    bind_python_graph_common_methods(builder_class);
    bind_graph_add_methods(builder_class, &make_python_property);

    auto static_graph = nb::class_<PyStaticGraph>(m, "StaticGraph", nb::type_slots(graph_type_slots<PyStaticGraph>));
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

    nb::class_<PyBidirectionalStaticGraph>(m, "BidirectionalStaticGraph", nb::type_slots(graph_type_slots<PyBidirectionalStaticGraph>))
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
