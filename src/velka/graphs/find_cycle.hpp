#pragma once

// The first cycle of a static graph, found by an iterative depth-first search.

#include "dremo/planning/interrupt.hpp"
#include "velka/graphs/static_graph.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace velka::graphs {

/// The first cycle met by a depth-first search over the whole graph (roots and
/// out-edges in increasing index order), as the closed walk [t, ..., s, t] closed by the
/// first back edge s -> t; empty when the graph has none. Iterative: safe at any size.
template<typename V, typename E>
std::vector<std::uint32_t> find_cycle(const graphs::StaticGraph<V, E>& graph)
{
    enum class Color : std::uint8_t { WHITE, GRAY, BLACK };
    const auto n = static_cast<std::uint32_t>(graph.get_num_vertices());
    std::vector<Color> color(n, Color::WHITE);
    std::vector<std::uint32_t> parent(n, 0xFFFFFFFF);
    std::vector<std::uint32_t> cycle;
    // Each frame is a vertex on the current path and the next of its out-edges to follow.
    std::vector<std::pair<std::uint32_t, std::uint32_t>> path;
    for (std::uint32_t root = 0; root < n; ++root)
    {
        if (color[root] != Color::WHITE)
            continue;
        color[root] = Color::GRAY;
        path.emplace_back(root, *graph.get_out_edge_indices(root).begin());
        while (!path.empty())
        {
            dremo::planning::poll_interrupt();
            auto& [s, next] = path.back();
            const auto edges = graph.get_out_edge_indices(s);
            if (next == *edges.end())
            {
                color[s] = Color::BLACK;
                path.pop_back();
                continue;
            }
            const auto e = next++;
            const auto t = graph.get_target(e);
            if (color[t] == Color::WHITE)
            {
                parent[t] = s;
                color[t] = Color::GRAY;
                path.emplace_back(t, *graph.get_out_edge_indices(t).begin());
            }
            else if (color[t] == Color::GRAY && cycle.empty())
            {
                cycle.push_back(t);
                for (auto v = s; v != t; v = parent[v])
                    cycle.push_back(v);
                cycle.push_back(t);
                std::reverse(cycle.begin(), cycle.end());
            }
        }
    }
    return cycle;
}

}
