/*
 * Defines the Python bindings for graph traversals and shortest paths once for any graph kind G;
 * each kind instantiates them separately. The bgl layer returns vectors for static graphs and
 * views, and hash maps keyed by vertex for dynamic graphs. to_python turns these into lists or
 * dicts, and PerVertex gives the matching typed annotation. Edge weights arriving from Python
 * follow the same split. The visit functions hold a GraphUse on the graph while the visitor runs.
 */
#pragma once

// Definitions of the algorithm bindings; each graph kind instantiates them in its own
// translation unit.

#include "graphs/graph_module.hpp"
#include "graphs/graph_use.hpp"
#include "velka/graphs/bgl/algorithms.hpp"

#include <nanobind/nanobind.h>
#include <nanobind/stl/pair.h>
#include <nanobind/stl/unordered_map.h>
#include <nanobind/stl/vector.h>

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace roravoz::bindings {

namespace algorithm_detail {

namespace nb = nanobind;
namespace bgl = velka::graphs::bgl;

/// Lists stay lists; maps keyed by vertex become dicts.
template<typename T>
nb::object to_python(std::vector<T>&& values)
{
    // nb::cast converts the vector through the STL caster into a new Python list.
    return nb::cast(std::move(values));
}

template<typename T>
nb::object to_python(gtl::flat_hash_map<std::uint32_t, T>&& values)
{
    // Keys become Python ints; scalar values are cast directly while nested maps recurse, so a map
    // of maps becomes a dict of dicts.
    nb::dict result;
    for (auto& [key, value] : values)
    {
        if constexpr (std::is_same_v<T, double> || std::is_integral_v<T>)
            result[nb::int_(key)] = nb::cast(value);
        else
            result[nb::int_(key)] = to_python(std::move(value));
    }
    return result;
}

/// The Python type of a per-vertex result: list for static graphs and views, dict for dynamic graphs.
template<typename G, typename T>
using PerVertex = std::conditional_t<bgl::is_dynamic_graph_v<G>, nb::typed<nb::dict, int, T>, nb::typed<nb::list, T>>;

/// Weights per edge index: a sequence for static graphs and views, a mapping for dynamic graphs.
template<typename G>
using PythonWeights = std::conditional_t<bgl::is_dynamic_graph_v<G>, std::unordered_map<std::uint32_t, double>, std::vector<double>>;

template<typename G>
bgl::EdgeWeights<G> to_edge_weights(PythonWeights<G>&& weights)
{
    // For dynamic graphs the Python dict is copied entry by entry into the bgl weight map. The
    // unordered_map keys are already unique, so try_emplace never skips an entry.
    if constexpr (bgl::is_dynamic_graph_v<G>)
    {
        bgl::EdgeWeights<G> result;
        result.reserve(weights.size());
        for (const auto& [edge, weight] : weights)
            result.try_emplace(edge, weight);
        return result;
    }
    else
    {
        // For static graphs and views the vector is moved straight through, so weights[e] is the
        // weight of edge index e.
        return std::move(weights);
    }
}

}

template<typename G>
void bind_traversal_functions(nanobind::module_& m)
{
    namespace nb = nanobind;
    namespace bgl = velka::graphs::bgl;
    using namespace nb::literals;
    using algorithm_detail::to_python;
    using Sources = std::vector<std::uint32_t>;
    using Visitor = bgl::TraversalVisitor<G>;
    using Indices = algorithm_detail::PerVertex<G, int>;

    m.def(
        "strong_components",
        [](const G& graph) -> nb::typed<nb::tuple, int, Indices>
        {
            // count is the number of strong components, and components holds one component number
            // per vertex.
            auto [count, components] = bgl::strong_components(graph);
            // make_tuple already yields a tuple; borrow only retypes it for the annotated
            // signature, without a copy.
            return nb::borrow<nb::tuple>(nb::make_tuple(count, to_python(std::move(components))));
        },
        "graph"_a);
    m.def(
        "breadth_first_search",
        [](const G& graph, const Sources& sources) -> nb::typed<nb::tuple, Indices, Indices>
        {
            auto [predecessors, distances] = bgl::breadth_first_search(graph, std::span<const std::uint32_t>(sources));
            return nb::borrow<nb::tuple>(nb::make_tuple(to_python(std::move(predecessors)), to_python(std::move(distances))));
        },
        "graph"_a, "sources"_a);
    m.def(
        "breadth_first_visit",
        [](const G& graph, const Sources& sources, Visitor& visitor)
        {
            // The GraphUse guard lasts for the whole visit, covering every call into the visitor.
            const GraphUse use(&graph);
            bgl::breadth_first_visit(graph, std::span<const std::uint32_t>(sources), visitor);
        },
        "graph"_a, "sources"_a, "visitor"_a);
    m.def(
        "depth_first_search",
        [](const G& graph, const Sources& sources) -> Indices
        { return nb::borrow<Indices>(to_python(bgl::depth_first_search(graph, std::span<const std::uint32_t>(sources)))); },
        "graph"_a, "sources"_a);
    m.def(
        "depth_first_visit",
        [](const G& graph, const Sources& sources, Visitor& visitor)
        {
            // Same guard as in breadth_first_visit.
            const GraphUse use(&graph);
            bgl::depth_first_visit(graph, std::span<const std::uint32_t>(sources), visitor);
        },
        "graph"_a, "sources"_a, "visitor"_a);
    // The result is converted by the STL caster, with no per-vertex list/dict split.
    m.def("topological_sort", [](const G& graph) { return bgl::topological_sort(graph); }, "graph"_a);
}

template<typename G>
void bind_shortest_path_functions(nanobind::module_& m)
{
    namespace nb = nanobind;
    namespace bgl = velka::graphs::bgl;
    using namespace nb::literals;
    using algorithm_detail::to_python;
    using Weights = algorithm_detail::PythonWeights<G>;
    using Indices = algorithm_detail::PerVertex<G, int>;
    using Distances = algorithm_detail::PerVertex<G, double>;
    using DistanceMatrix = algorithm_detail::PerVertex<G, Distances>;

    m.def(
        "dijkstra_shortest_paths",
        [](const G& graph, Weights weights, const std::vector<std::uint32_t>& sources) -> nb::typed<nb::tuple, Indices, Distances>
        {
            // The converted weights are a local, so they outlive the search that reads them.
            auto edge_weights = algorithm_detail::to_edge_weights<G>(std::move(weights));
            auto [predecessors, distances] = bgl::dijkstra_shortest_paths(graph, edge_weights, std::span<const std::uint32_t>(sources));
            return nb::borrow<nb::tuple>(nb::make_tuple(to_python(std::move(predecessors)), to_python(std::move(distances))));
        },
        "graph"_a, "weights"_a, "sources"_a);
    m.def(
        "floyd_warshall_all_pairs_shortest_paths",
        [](const G& graph, Weights weights) -> DistanceMatrix
        {
            auto edge_weights = algorithm_detail::to_edge_weights<G>(std::move(weights));
            // The nested result converts level by level: a list of lists for static graphs and
            // views, a dict of dicts for dynamic graphs.
            return nb::borrow<DistanceMatrix>(to_python(bgl::floyd_warshall_all_pairs_shortest_paths(graph, edge_weights)));
        },
        "graph"_a, "weights"_a);
}

}
