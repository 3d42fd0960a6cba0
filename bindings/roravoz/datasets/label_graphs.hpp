#pragma once

// Python classes of graphs whose properties are native label records: a builder, a
// static graph, its backward view and the bidirectional graph holding both, plus the
// dynamic graph. Properties reach Python as new label objects holding copies.

#include "graphs/graph_binders.hpp"
#include "velka/graphs/dot.hpp"
#include "velka/graphs/dynamic_graph.hpp"
#include "velka/graphs/static_graph.hpp"

#include <nanobind/nanobind.h>

#include <cstdint>
#include <string>

namespace roravoz::bindings::datasets {

template<typename G>
nanobind::object vertex_label_copy(const G& graph, std::uint32_t vertex)
{
    return nanobind::cast(typename G::VertexProperty(graph.get_vertex_property(vertex)), nanobind::rv_policy::move);
}

template<typename G>
nanobind::object edge_label_copy(const G& graph, std::uint32_t edge)
{
    return nanobind::cast(typename G::EdgeProperty(graph.get_edge_property(edge)), nanobind::rv_policy::move);
}

template<typename G, typename... Options>
void bind_label_graph_common_methods(nanobind::class_<G, Options...>& cls)
{
    bind_graph_common_methods(cls, &vertex_label_copy<G>, &edge_label_copy<G>);
}

/// The text of the forward graph, the empty constructor and the two graphs inside, which
/// keep the bidirectional graph alive.
template<typename G, typename... Options>
void bind_bidirectional_graph_methods(nanobind::class_<G, Options...>& cls)
{
    namespace nb = nanobind;
    cls.def("__str__", &graph_text<G>)
        .def("__repr__", &graph_text<G>)
        .def(nb::init<>())
        .def("get_forward_graph", &G::get_forward_graph, nb::rv_policy::reference_internal)
        .def("get_backward_graph", &G::get_backward_graph, nb::rv_policy::reference_internal);
}

struct StaticLabelGraphNames
{
    std::string builder;
    std::string static_graph;
    std::string backward_view;
    std::string bidirectional_graph;
};

/// Registers builder, static graph, backward view and bidirectional graph in this order.
template<typename V, typename E>
void bind_static_label_graphs(nanobind::module_& m, const StaticLabelGraphNames& names)
{
    namespace nb = nanobind;
    using namespace nb::literals;
    using Builder = velka::graphs::StaticGraphBuilder<V, E>;
    using Static = velka::graphs::StaticGraph<V, E>;
    using Backward = velka::graphs::BackwardStaticGraphView<Static>;
    using Bidirectional = velka::graphs::BidirectionalStaticGraph<V, E>;

    auto builder = nb::class_<Builder>(m, names.builder.c_str());
    builder.def(nb::init<>()).def("clear", [](Builder& graph) { graph.clear(); });
    bind_label_graph_common_methods(builder);

    auto static_graph = nb::class_<Static>(m, names.static_graph.c_str());
    static_graph.def(nb::init<>()).def(nb::init<const Builder&>(), "builder"_a);
    bind_label_graph_common_methods(static_graph);
    bind_out_edge_methods(static_graph);

    auto backward_view = nb::class_<Backward>(m, names.backward_view.c_str());
    bind_label_graph_common_methods(backward_view);
    bind_out_edge_methods(backward_view);

    auto bidirectional_graph = nb::class_<Bidirectional>(m, names.bidirectional_graph.c_str());
    bidirectional_graph.def(nb::init<const Builder&>(), "builder"_a);
    bind_bidirectional_graph_methods(bidirectional_graph);
}

template<typename V, typename E>
void bind_dynamic_label_graph(nanobind::module_& m, const std::string& name)
{
    namespace nb = nanobind;
    using Dynamic = velka::graphs::DynamicGraph<V, E>;

    auto dynamic_graph = nb::class_<Dynamic>(m, name.c_str());
    dynamic_graph.def(nb::init<>()).def("clear", [](Dynamic& graph) { graph.clear(); });
    bind_label_graph_common_methods(dynamic_graph);
    bind_out_edge_methods(dynamic_graph);
    bind_in_edge_methods(dynamic_graph);
}

}
