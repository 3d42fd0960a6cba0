/*
 * Marks the goal vertices of a state graph, computes each vertex's distance to the nearest goal,
 * and builds an annotated copy of the graph. annotate_state_graph checks the context, rejects
 * negative or NaN edge costs in action-cost mode, and tests the static goal once and the dynamic
 * goal per state. It then passes the goal marks to compute_goal_distances, a multi-source Dijkstra
 * over the backward graph. Last, it adds one labelled vertex per original vertex in the same order
 * and copies every edge with its original label.
 */
#include "dremo/planning/search/goal_strategy.hpp"
#include "dremo/planning/interrupt.hpp"
#include "velka/datasets/state_graph.hpp"

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velka::datasets {

namespace {

/// Shortest distance from every vertex to the nearest goal vertex: Dijkstra over the
/// reversed edges from all goal vertices at once.
template<typename Graph>
std::vector<double> compute_goal_distances(const Graph& graph, const std::vector<bool>& is_goal, StateGraphCostMode cost_mode)
{
    const auto& forward = graph.get_forward_graph();
    // Edge indices from the backward graph are looked up in the forward graph below, so both
    // graphs must number their edges alike; an out-edge of v in the backward graph is an edge
    // entering v in the forward graph.
    const auto& backward = graph.get_backward_graph();
    const auto n = forward.get_num_vertices();
    std::vector<double> distances(n, std::numeric_limits<double>::infinity());

    using Entry = std::pair<double, std::uint32_t>;
    // std::greater makes this a min-heap on distance, with ties broken by the smaller vertex
    // number.
    std::priority_queue<Entry, std::vector<Entry>, std::greater<Entry>> queue;
    // Every goal vertex starts at distance 0, so one run finds the distance to the nearest goal,
    // whichever it is.
    for (std::uint32_t v = 0; v < n; ++v)
        if (is_goal[v])
        {
            distances[v] = 0.0;
            queue.emplace(0.0, v);
        }
    while (!queue.empty())
    {
        dremo::planning::poll_interrupt();
        const auto [distance, v] = queue.top();
        queue.pop();
        // A vertex can be queued several times. For example, u is queued at 5 and then at 3, and
        // the later pop of the 5 entry is skipped here.
        if (distance > distances[v])
            continue;
        for (const auto e : backward.get_out_edge_indices(v))
        {
            const auto weight = cost_mode == StateGraphCostMode::UNIT_COST ? 1.0 : forward.get_edge_property(e).cost;
            // u is the forward source of e, so reaching the goal from u through v costs the weight
            // of e plus v's distance.
            const auto u = forward.get_source(e);
            const auto candidate = distance + weight;
            if (candidate < distances[u])
            {
                distances[u] = candidate;
                queue.emplace(candidate, u);
            }
        }
    }
    // Vertices that cannot reach any goal keep infinity, which the caller reads as unsolvable.
    return distances;
}

}

template<typename Tag>
std::unique_ptr<AnnotatedStateGraph<Tag>> annotate_state_graph(TaskSearchContext<Tag>& context, const StateGraph<Tag>& graph, StateGraphCostMode cost_mode)
{
    context.check_complete();
    const auto& forward = graph.get_forward_graph();
    const auto n = forward.get_num_vertices();

    // Dijkstra is only correct with non-negative weights, and the negated test also rejects NaN
    // costs. Unit-cost mode ignores the stored costs and needs no check.
    if (cost_mode == StateGraphCostMode::ACTION_COST)
        for (const auto e : forward.get_edge_indices())
        {
            const auto cost = forward.get_edge_property(e).cost;
            if (!(cost >= 0.0))
                throw std::invalid_argument("Goal distances by action cost need non-negative edge costs; edge " + std::to_string(e) + " costs "
                                            + std::to_string(cost) + ".");
        }

    dremo::planning::ConjunctiveGoalStrategy<Tag> goal(context.task);
    // When the static goal fails, no vertex is a goal, so every distance stays infinite and every
    // vertex is marked unsolvable.
    const bool static_goal_holds = goal.test_static_goal(*context.task);
    std::vector<bool> is_goal(n, false);
    for (std::uint32_t v = 0; v < n; ++v)
    {
        dremo::planning::poll_interrupt();
        const auto& state = forward.get_vertex_property(v).state;
        // The goal test reads the state's atoms in the numbering of the context's task.
        if (state.get_state_repository()->get_task() != context.task)
            throw std::invalid_argument("The state graph was not generated from a search context of this task.");
        is_goal[v] = static_goal_holds && goal.test_dynamic_goal(state, state);
    }
    const auto distances = compute_goal_distances(graph, is_goal, cost_mode);

    graphs::StaticGraphBuilder<AnnotatedStateGraphVertexLabel<Tag>, StateGraphEdgeLabel> builder;
    for (std::uint32_t v = 0; v < n; ++v)
    {
        dremo::planning::poll_interrupt();
        const auto& state = forward.get_vertex_property(v).state;
        const bool unsolvable = std::isinf(distances[v]);
        // The initial state of the repository that holds the state, so that a graph generated
        // with another context of the same task is annotated alike.
        const bool initial = state.get_state_repository()->get_initial_state_index() == state.get_index().value;
        // Exactly one of goal, alive and unsolvable holds for each vertex: a goal has distance 0,
        // so it is never unsolvable. bool() turns the vector<bool> proxy into a plain value.
        builder.add_vertex(AnnotatedStateGraphVertexLabel<Tag> { state,
                                                                 distances[v],
                                                                 initial,
                                                                 bool(is_goal[v]),
                                                                 !is_goal[v] && !unsolvable,
                                                                 unsolvable });
    }
    // Edges keep their forward order and labels in both cost modes, since the mode only affects
    // the distances.
    for (const auto e : forward.get_edge_indices())
    {
        dremo::planning::poll_interrupt();
        builder.add_directed_edge(forward.get_source(e), forward.get_target(e), forward.get_edge_property(e));
    }
    return std::make_unique<AnnotatedStateGraph<Tag>>(std::move(builder));
}

// Explicit instantiations for the ground and lifted tags, so the template body can stay in this
// file.
template std::unique_ptr<AnnotatedStateGraph<dremo::planning::GroundTag>>
annotate_state_graph(TaskSearchContext<dremo::planning::GroundTag>&, const StateGraph<dremo::planning::GroundTag>&, StateGraphCostMode);
template std::unique_ptr<AnnotatedStateGraph<dremo::planning::LiftedTag>>
annotate_state_graph(TaskSearchContext<dremo::planning::LiftedTag>&, const StateGraph<dremo::planning::LiftedTag>&, StateGraphCostMode);

}
