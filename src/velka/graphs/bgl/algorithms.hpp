#pragma once

// Traversals, topological order, strong components and shortest paths over the graph
// kinds adapted in graph_traits.hpp, run by the Boost Graph Library. Per-vertex results
// are vectors indexed by vertex (static graphs, views) or maps keyed by vertex (dynamic
// graphs). A vertex index that is not in the graph throws std::out_of_range.

#include "dremo/planning/interrupt.hpp"
#include "velka/graphs/bgl/graph_traits.hpp"
#include "velka/graphs/bgl/traversal_visitor.hpp"

#include <boost/graph/breadth_first_search.hpp>
#include <boost/graph/depth_first_search.hpp>
#include <boost/graph/dijkstra_shortest_paths.hpp>
#include <boost/graph/exception.hpp>
#include <boost/graph/floyd_warshall_shortest.hpp>
#include <boost/graph/strong_components.hpp>
#include <boost/pending/queue.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <stack>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::graphs::bgl {

/// No predecessor, or not reached, in traversal results.
inline constexpr std::uint32_t no_vertex = std::numeric_limits<std::uint32_t>::max();
/// The unreached distance of the shortest-path algorithms.
inline constexpr double infinite_distance = std::numeric_limits<double>::max();

template<typename G>
using DistanceMatrix =
    std::conditional_t<is_dynamic_graph_v<G>, gtl::flat_hash_map<std::uint32_t, gtl::flat_hash_map<std::uint32_t, double>>,
                       std::vector<std::vector<double>>>;

/// Forwards every event of the Boost Graph Library's breadth-first and depth-first
/// algorithms to a TraversalVisitor; pass it where those algorithms take a visitor.
template<typename G>
class VisitorAdapter
{
public:
    explicit VisitorAdapter(TraversalVisitor<G>& visitor) : m_visitor(&visitor) {}

    void initialize_vertex(std::uint32_t v, const G&) { m_visitor->initialize_vertex(v); }
    void start_vertex(std::uint32_t v, const G&) { m_visitor->start_vertex(v); }
    void discover_vertex(std::uint32_t v, const G&) { m_visitor->discover_vertex(v); }
    void examine_vertex(std::uint32_t v, const G&) { m_visitor->examine_vertex(v); }
    void examine_edge(std::uint32_t e, const G&) { m_visitor->examine_edge(e); }
    void tree_edge(std::uint32_t e, const G&) { m_visitor->tree_edge(e); }
    void non_tree_edge(std::uint32_t e, const G&) { m_visitor->non_tree_edge(e); }
    void gray_target(std::uint32_t e, const G&) { m_visitor->gray_target(e); }
    void black_target(std::uint32_t e, const G&) { m_visitor->black_target(e); }
    void back_edge(std::uint32_t e, const G&) { m_visitor->back_edge(e); }
    void forward_or_cross_edge(std::uint32_t e, const G&) { m_visitor->forward_or_cross_edge(e); }
    void finish_vertex(std::uint32_t v, const G&) { m_visitor->finish_vertex(v); }

private:
    TraversalVisitor<G>* m_visitor;
};

namespace detail {

template<typename G, typename PredecessorMap, typename DistanceMap>
class BfsRecorder : public boost::default_bfs_visitor
{
public:
    BfsRecorder(PredecessorMap predecessors, DistanceMap distances) : m_predecessors(predecessors), m_distances(distances) {}

    void tree_edge(std::uint32_t e, const G& g)
    {
        const auto u = source(e, g);
        const auto v = target(e, g);
        put(m_predecessors, v, u);
        put(m_distances, v, get(m_distances, u) + 1);
    }

private:
    PredecessorMap m_predecessors;
    DistanceMap m_distances;
};

template<typename G, typename PredecessorMap>
class DfsRecorder : public boost::default_dfs_visitor
{
public:
    explicit DfsRecorder(PredecessorMap predecessors) : m_predecessors(predecessors) {}

    void tree_edge(std::uint32_t e, const G& g) { put(m_predecessors, target(e, g), source(e, g)); }

private:
    PredecessorMap m_predecessors;
};

template<typename G>
class TopologicalOrderRecorder : public boost::default_dfs_visitor
{
public:
    explicit TopologicalOrderRecorder(std::vector<std::uint32_t>& order) : m_order(&order) {}

    void back_edge(std::uint32_t, const G&) { boost::throw_exception(boost::not_a_dag()); }
    void finish_vertex(std::uint32_t v, const G&) { m_order->push_back(v); }

private:
    std::vector<std::uint32_t>* m_order;
};

/// Runs complete depth-first searches for every source still white, in order; with
/// a non-empty source list the first one searches the whole graph.
template<typename G, typename Visitor>
void depth_first_search_from_sources(const G& g, std::span<const std::uint32_t> sources, Visitor visitor)
{
    auto colors = make_vertex_values<G>(g, boost::white_color);
    auto color_map = make_property_map(colors);
    for (const auto s : sources)
        if (get(color_map, s) == boost::white_color)
            boost::depth_first_search(g, visitor, color_map, s);
}

}

template<typename G>
void breadth_first_visit(const G& g, std::span<const std::uint32_t> sources, TraversalVisitor<G>& visitor)
{
    auto colors = make_vertex_values<G>(g, boost::white_color);
    boost::queue<std::uint32_t> queue;
    boost::breadth_first_search(g, sources.begin(), sources.end(), queue, VisitorAdapter<G>(visitor), make_property_map(colors));
}

/// (predecessors, distances in edges); sources and unreached vertices have no predecessor.
template<typename G>
std::pair<VertexValues<G, std::uint32_t>, VertexValues<G, std::uint32_t>> breadth_first_search(const G& g,
                                                                                               std::span<const std::uint32_t> sources)
{
    auto predecessors = make_vertex_values<G>(g, no_vertex);
    auto distances = make_vertex_values<G>(g, no_vertex);
    auto distance_map = make_property_map(distances);
    for (const auto s : sources)
        put(distance_map, s, 0u);
    auto colors = make_vertex_values<G>(g, boost::white_color);
    boost::queue<std::uint32_t> queue;
    using Recorder = detail::BfsRecorder<G, decltype(make_property_map(predecessors)), decltype(distance_map)>;
    boost::breadth_first_search(g, sources.begin(), sources.end(), queue, Recorder(make_property_map(predecessors), distance_map),
                                make_property_map(colors));
    return { std::move(predecessors), std::move(distances) };
}

template<typename G>
void depth_first_visit(const G& g, std::span<const std::uint32_t> sources, TraversalVisitor<G>& visitor)
{
    detail::depth_first_search_from_sources(g, sources, VisitorAdapter<G>(visitor));
}

/// Predecessors of a depth-first forest of the whole graph whose first root is the first source.
template<typename G>
VertexValues<G, std::uint32_t> depth_first_search(const G& g, std::span<const std::uint32_t> sources)
{
    auto predecessors = make_vertex_values<G>(g, no_vertex);
    using Recorder = detail::DfsRecorder<G, decltype(make_property_map(predecessors))>;
    detail::depth_first_search_from_sources(g, sources, Recorder(make_property_map(predecessors)));
    return predecessors;
}

/// The vertices in the order a depth-first search finishes them: for every edge u -> v,
/// v comes before u. Throws boost::not_a_dag on a cycle.
template<typename G>
std::vector<std::uint32_t> topological_sort(const G& g)
{
    std::vector<std::uint32_t> order;
    order.reserve(g.get_num_vertices());
    auto colors = make_vertex_values<G>(g, boost::white_color);
    boost::depth_first_search(g, detail::TopologicalOrderRecorder<G>(order), make_property_map(colors));
    return order;
}

/// (number of components, component of every vertex), numbered in the order Tarjan's
/// algorithm completes them.
template<typename G>
std::pair<std::uint64_t, VertexValues<G, std::uint64_t>> strong_components(const G& g)
{
    auto components = make_vertex_values<G>(g, std::uint64_t(0));
    auto roots = make_vertex_values<G>(g, no_vertex);
    auto discover_times = make_vertex_values<G>(g, std::size_t(0));
    auto colors = make_vertex_values<G>(g, boost::white_color);
    auto component_map = make_property_map(components);
    auto root_map = make_property_map(roots);
    auto discover_time_map = make_property_map(discover_times);
    std::uint64_t count = 0;
    std::stack<std::uint32_t> stack;
    boost::detail::tarjan_scc_visitor<decltype(component_map), decltype(root_map), decltype(discover_time_map), std::stack<std::uint32_t>>
        visitor(component_map, root_map, discover_time_map, count, stack);
    boost::depth_first_search(g, visitor, make_property_map(colors));
    return { count, std::move(components) };
}

template<typename T>
auto make_weight_map(std::vector<T>& weights)
{
    return CheckedVectorMap<T>(weights, CheckedVectorMap<T>::Keys::edge_weights);
}
template<typename T>
auto make_weight_map(gtl::flat_hash_map<std::uint32_t, T>& weights)
{
    return HashMapMap<T>(weights);
}

namespace detail {

/// Refuses a NaN weight where Boost refuses a negative one: when the edge is examined.
/// Compared with NaN, every distance would stay as it is, hiding the bad input.
template<typename WeightMap>
class NanWeightCheck : public boost::default_dijkstra_visitor
{
public:
    explicit NanWeightCheck(WeightMap weights) : m_weights(weights) {}

    template<typename Edge, typename Graph>
    void examine_edge(Edge e, const Graph&)
    {
        if (std::isnan(get(m_weights, e)))
            throw std::invalid_argument("The graph may not contain an edge with a NaN weight.");
    }

private:
    WeightMap m_weights;
};

}

/// (predecessors, distances) from several sources with non-negative weights per edge
/// index. Every source and every unreached vertex is its own predecessor; unreached
/// vertices keep `infinite_distance`. Throws boost::negative_edge on a negative weight of
/// an examined edge and std::invalid_argument on a NaN one.
template<typename G>
std::pair<VertexValues<G, std::uint32_t>, VertexValues<G, double>>
dijkstra_shortest_paths(const G& g, EdgeWeights<G>& weights, std::span<const std::uint32_t> sources)
{
    auto predecessors = make_vertex_values<G>(g, no_vertex);
    auto distances = make_vertex_values<G>(g, infinite_distance);
    auto colors = make_vertex_values<G>(g, boost::white_color);
    const VertexPositions<G> positions(g);
    const auto weight_map = make_weight_map(weights);
    boost::dijkstra_shortest_paths(g, sources.begin(), sources.end(), make_property_map(predecessors), make_property_map(distances),
                                   weight_map, positions.map(), std::less<double>(), std::plus<double>(),
                                   infinite_distance, 0.0, detail::NanWeightCheck<std::remove_const_t<decltype(weight_map)>>(weight_map),
                                   make_property_map(colors));
    return { std::move(predecessors), std::move(distances) };
}

/// Distances between all ordered pairs of vertices; `infinite_distance` where no path
/// exists. Negative cycles are not reported.
template<typename G>
DistanceMatrix<G> floyd_warshall_all_pairs_shortest_paths(const G& g, EdgeWeights<G>& weights)
{
    DistanceMatrix<G> distances;
    if constexpr (is_dynamic_graph_v<G>)
    {
        distances.reserve(g.get_num_vertices());
        for (const auto v : g.get_vertex_indices())
            distances[v].reserve(g.get_num_vertices());
    }
    else
    {
        distances.assign(g.get_num_vertices(), std::vector<double>(g.get_num_vertices(), infinite_distance));
    }
    // The combination runs n^3 times: it is where the algorithm can be interrupted.
    const auto combine = [plus = boost::closed_plus<double>(infinite_distance)](double a, double b)
    {
        dremo::planning::poll_interrupt();
        return plus(a, b);
    };
    boost::floyd_warshall_all_pairs_shortest_paths(g, distances, make_weight_map(weights), std::less<double>(), combine, infinite_distance, 0.0);
    return distances;
}

}
