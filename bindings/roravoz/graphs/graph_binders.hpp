#pragma once

// Binder templates shared by every Python graph class: the common read methods, the
// out-edge and in-edge methods and the add methods. The property getters are passed in,
// so graphs of native labels can return converted copies.

#include "graphs/graph_use.hpp"
#include "velka/graphs/dot.hpp"

#include <fmt/format.h>
#include <nanobind/make_iterator.h>
#include <nanobind/nanobind.h>
#include <nanobind/stl/pair.h>

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace roravoz::bindings {

/// Iterator over a copy of index numbers taken when it is created, so that changes of
/// the graph afterwards cannot invalidate it.
class IndexSnapshotIterator
{
public:
    IndexSnapshotIterator() = default;
    IndexSnapshotIterator(std::shared_ptr<const std::vector<std::uint32_t>> indices, std::size_t position) :
        m_indices(std::move(indices)),
        m_position(position)
    {
    }

    std::uint32_t operator*() const { return (*m_indices)[m_position]; }
    IndexSnapshotIterator& operator++()
    {
        ++m_position;
        return *this;
    }
    friend bool operator==(const IndexSnapshotIterator& lhs, const IndexSnapshotIterator& rhs) { return lhs.m_position == rhs.m_position; }

private:
    std::shared_ptr<const std::vector<std::uint32_t>> m_indices;
    std::size_t m_position = 0;
};

/// A Python iterator over a range of indices. Ranges of numbers and of immutable storage
/// are iterated directly; ranges over hash tables are copied first.
template<typename Range>
nanobind::object make_index_iterator(nanobind::handle scope, const char* name, const Range& range)
{
    using Iterator = std::remove_cvref_t<decltype(range.begin())>;
    if constexpr (std::is_same_v<Iterator, velka::graphs::IndexIterator> || std::is_pointer_v<Iterator>)
    {
        return nanobind::make_iterator(scope, name, range.begin(), range.end());
    }
    else
    {
        auto indices = std::make_shared<std::vector<std::uint32_t>>(range.begin(), range.end());
        const auto size = indices->size();
        IndexSnapshotIterator first(indices, 0);
        IndexSnapshotIterator last(std::move(indices), size);
        return nanobind::make_iterator(scope, name, first, last);
    }
}

/// The DOT text of a graph as a Python string.
template<typename G>
nanobind::str graph_text(const G& graph)
{
    const GraphUse use(&graph);
    const auto text = fmt::format("{}", graph);
    return nanobind::str(text.data(), text.size());
}

/// `__str__`, `__repr__`, counts, index iterators, endpoints and property getters.
/// `vertex_property` and `edge_property` map (graph, number) to a new Python object.
template<typename G, typename... Options, typename VertexPropertyGetter, typename EdgePropertyGetter>
void bind_graph_common_methods(nanobind::class_<G, Options...>& cls, VertexPropertyGetter vertex_property, EdgePropertyGetter edge_property)
{
    namespace nb = nanobind;
    using namespace nb::literals;
    cls.def("__str__", &graph_text<G>)
        .def("__repr__", &graph_text<G>)
        .def("get_num_vertices", [](const G& graph) -> std::uint64_t { return graph.get_num_vertices(); })
        .def("get_num_edges", [](const G& graph) -> std::uint64_t { return graph.get_num_edges(); })
        .def(
            "get_vertex_indices",
            [](const G& graph) -> nb::typed<nb::iterator, int>
            { return nb::borrow<nb::iterator>(make_index_iterator(nb::type<G>(), "vertex index iterator", graph.get_vertex_indices())); },
            nb::keep_alive<0, 1>())
        .def(
            "get_edge_indices",
            [](const G& graph) -> nb::typed<nb::iterator, int>
            { return nb::borrow<nb::iterator>(make_index_iterator(nb::type<G>(), "edge index iterator", graph.get_edge_indices())); },
            nb::keep_alive<0, 1>())
        .def("get_source", [](const G& graph, std::uint32_t edge) { return graph.get_source(edge); }, "edge"_a)
        .def("get_target", [](const G& graph, std::uint32_t edge) { return graph.get_target(edge); }, "edge"_a)
        .def("get_vertex_property", [vertex_property](const G& graph, std::uint32_t vertex) -> nb::object { return vertex_property(graph, vertex); },
             "vertex"_a)
        .def("get_edge_property", [edge_property](const G& graph, std::uint32_t edge) -> nb::object { return edge_property(graph, edge); },
             "edge"_a);
}

/// `get_out_edge_indices` and `get_out_degree`.
template<typename G, typename... Options>
void bind_out_edge_methods(nanobind::class_<G, Options...>& cls)
{
    namespace nb = nanobind;
    using namespace nb::literals;
    cls.def(
           "get_out_edge_indices",
           [](const G& graph, std::uint32_t vertex) -> nb::typed<nb::iterator, int>
           {
               return nb::borrow<nb::iterator>(
                   make_index_iterator(nb::type<G>(), "out edge index iterator", graph.get_out_edge_indices(vertex)));
           },
           "vertex"_a, nb::keep_alive<0, 1>())
        .def("get_out_degree", [](const G& graph, std::uint32_t vertex) { return graph.get_out_degree(vertex); }, "vertex"_a);
}

/// `get_in_edge_indices` and `get_in_degree`.
template<typename G, typename... Options>
void bind_in_edge_methods(nanobind::class_<G, Options...>& cls)
{
    namespace nb = nanobind;
    using namespace nb::literals;
    cls.def(
           "get_in_edge_indices",
           [](const G& graph, std::uint32_t vertex) -> nb::typed<nb::iterator, int>
           {
               return nb::borrow<nb::iterator>(
                   make_index_iterator(nb::type<G>(), "in edge index iterator", graph.get_in_edge_indices(vertex)));
           },
           "vertex"_a, nb::keep_alive<0, 1>())
        .def("get_in_degree", [](const G& graph, std::uint32_t vertex) { return graph.get_in_degree(vertex); }, "vertex"_a);
}

/// `add_vertex`, `add_directed_edge` and `add_undirected_edge` with an optional property.
/// `make_property` turns the Python argument into the graph's property type before the
/// graph is touched.
template<typename G, typename... Options, typename MakeProperty>
void bind_graph_add_methods(nanobind::class_<G, Options...>& cls, MakeProperty make_property)
{
    namespace nb = nanobind;
    using namespace nb::literals;
    cls.def(
           "add_vertex",
           [make_property](G& graph, nb::object property)
           {
               const auto value = make_property(property);
               const GraphModification modification(&graph);
               return graph.add_vertex(value);
           },
           "property"_a = nb::none(), nb::sig("def add_vertex(self, property: object = None) -> int"))
        .def(
            "add_directed_edge",
            [make_property](G& graph, std::uint32_t source, std::uint32_t target, nb::object property)
            {
                const auto value = make_property(property);
                const GraphModification modification(&graph);
                return graph.add_directed_edge(source, target, value);
            },
            "source"_a, "target"_a, "property"_a = nb::none(),
            nb::sig("def add_directed_edge(self, source: int, target: int, property: object = None) -> int"))
        .def(
            "add_undirected_edge",
            [make_property](G& graph, std::uint32_t lhs, std::uint32_t rhs, nb::object property)
            {
                const auto value = make_property(property);
                const GraphModification modification(&graph);
                return graph.add_undirected_edge(lhs, rhs, value);
            },
            "lhs"_a, "rhs"_a, "property"_a = nb::none(),
            nb::sig("def add_undirected_edge(self, lhs: int, rhs: int, property: object = None) -> tuple[int, int]"));
}

}
