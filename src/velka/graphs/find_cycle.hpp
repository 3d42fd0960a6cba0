#pragma once

// The first cycle of a static graph, found by a depth-first traversal of the whole graph.

#include "common/flat_hash.hpp"
#include "dremo/planning/interrupt.hpp"
#include "velka/graphs/bgl/algorithms.hpp"
#include "velka/graphs/static_graph.hpp"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace velka::graphs {

/// Records the tree parent of every vertex and, at the first back edge s -> t, the cycle
/// [t, ..., s, t] along the tree path from t down to s. Later back edges leave it as it is.
template<typename G>
class CycleVisitor : public bgl::TraversalVisitor<G>
{
public:
    explicit CycleVisitor(const G& graph) : m_graph(&graph) {}

    void examine_edge(std::uint32_t) override { dremo::planning::poll_interrupt(); }

    void tree_edge(std::uint32_t edge) override { m_parent[m_graph->get_target(edge)] = m_graph->get_source(edge); }

    void back_edge(std::uint32_t edge) override
    {
        if (!m_cycle.empty())
            return;
        const auto t = m_graph->get_target(edge);
        m_cycle.push_back(t);
        for (auto v = m_graph->get_source(edge); v != t; v = m_parent.at(v))
            m_cycle.push_back(v);
        m_cycle.push_back(t);
        std::reverse(m_cycle.begin(), m_cycle.end());
    }

    const std::vector<std::uint32_t>& get_cycle() const noexcept { return m_cycle; }

private:
    const G* m_graph;
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> m_parent;
    std::vector<std::uint32_t> m_cycle;
};

/// The cycle of the first back edge met by a depth-first traversal from every vertex still
/// unvisited, in increasing index order, out-edges in the graph's edge order; empty when
/// the graph has none. The traversal keeps its own stack: safe at any size.
template<typename V, typename E>
std::vector<std::uint32_t> find_cycle(const StaticGraph<V, E>& graph)
{
    using G = StaticGraph<V, E>;
    CycleVisitor<G> visitor(graph);
    std::vector<std::uint32_t> roots(graph.get_num_vertices());
    std::iota(roots.begin(), roots.end(), 0u);
    bgl::depth_first_visit(graph, roots, visitor);
    return visitor.get_cycle();
}

}
