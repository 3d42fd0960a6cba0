/*
 * Registers one Python visitor class per graph kind, each binding the C++ traversal visitor base
 * with the trampoline from python_visitors.hpp, so Python code can subclass it and pass an
 * instance to that kind's traversal functions. Every event method takes one keyword argument named
 * vertex or edge. The three classes differ only in the graph type.
 */
#include "graphs/graph_module.hpp"
#include "graphs/python_visitors.hpp"

namespace nb = nanobind;
using namespace nb::literals;

namespace roravoz::bindings {

namespace {

// Visitor is the bound type and the trampoline is its alias, so an instance of a Python subclass
// is built as a PyTraversalVisitor<G>, and its overrides are reached when the traversal calls the
// events. An instance of the base class itself does nothing on any event.
template<typename G>
void bind_traversal_visitor_class(nb::module_& m, const char* name)
{
    using Visitor = velka::graphs::bgl::TraversalVisitor<G>;
    // The event methods call the base class's (empty) events directly, not through virtual
    // dispatch: an override that calls super() then ends there instead of reaching itself again.
    nb::class_<Visitor, velka::graphs::PyTraversalVisitor<G>>(m, name)
        .def(nb::init<>())
        .def("initialize_vertex", [](Visitor& self, std::uint32_t vertex) { self.Visitor::initialize_vertex(vertex); }, "vertex"_a)
        .def("start_vertex", [](Visitor& self, std::uint32_t vertex) { self.Visitor::start_vertex(vertex); }, "vertex"_a)
        .def("discover_vertex", [](Visitor& self, std::uint32_t vertex) { self.Visitor::discover_vertex(vertex); }, "vertex"_a)
        .def("examine_vertex", [](Visitor& self, std::uint32_t vertex) { self.Visitor::examine_vertex(vertex); }, "vertex"_a)
        .def("examine_edge", [](Visitor& self, std::uint32_t edge) { self.Visitor::examine_edge(edge); }, "edge"_a)
        .def("tree_edge", [](Visitor& self, std::uint32_t edge) { self.Visitor::tree_edge(edge); }, "edge"_a)
        .def("non_tree_edge", [](Visitor& self, std::uint32_t edge) { self.Visitor::non_tree_edge(edge); }, "edge"_a)
        .def("gray_target", [](Visitor& self, std::uint32_t edge) { self.Visitor::gray_target(edge); }, "edge"_a)
        .def("black_target", [](Visitor& self, std::uint32_t edge) { self.Visitor::black_target(edge); }, "edge"_a)
        .def("back_edge", [](Visitor& self, std::uint32_t edge) { self.Visitor::back_edge(edge); }, "edge"_a)
        .def("forward_or_cross_edge", [](Visitor& self, std::uint32_t edge) { self.Visitor::forward_or_cross_edge(edge); }, "edge"_a)
        .def("finish_vertex", [](Visitor& self, std::uint32_t vertex) { self.Visitor::finish_vertex(vertex); }, "vertex"_a);
}

}

// Each name belongs to a distinct C++ instantiation, so a visitor of one graph kind does not
// convert to another kind's visitor type.
void bind_traversal_visitor_classes(nb::module_& m)
{
    bind_traversal_visitor_class<PyDynamicGraph>(m, "DynamicGraphTraversalVisitor");
    bind_traversal_visitor_class<PyStaticGraph>(m, "StaticGraphTraversalVisitor");
    bind_traversal_visitor_class<PyBackwardStaticGraphView>(m, "BackwardStaticGraphViewTraversalVisitor");
}

}
