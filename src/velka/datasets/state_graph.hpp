#pragma once

#include "velka/datasets/enums.hpp"
#include "velka/datasets/options.hpp"
#include "velka/datasets/state_graph_labels.hpp"
#include "velka/datasets/task_search_context.hpp"
#include "velka/graphs/static_graph.hpp"

#include <memory>

namespace velka::datasets {

template<typename Tag>
using StateGraph = graphs::BidirectionalStaticGraph<StateGraphVertexLabel<Tag>, StateGraphEdgeLabel>;

template<typename Tag>
using AnnotatedStateGraph = graphs::BidirectionalStaticGraph<AnnotatedStateGraphVertexLabel<Tag>, StateGraphEdgeLabel>;

/// A generated state graph with the status generation ended with. Move-only.
template<typename Tag>
struct StateGraphGenerationResult
{
    std::unique_ptr<StateGraph<Tag>> graph;
    dremo::planning::SearchStatus status;
};

/// Breadth-first generation from the initial state: vertex 0 is the initial state, every
/// labelled successor gives an edge (self-loops and parallel edges kept). A run that
/// meets `max_num_states` or `max_time` ends with the graph generated so far and the
/// status OUT_OF_STATES or OUT_OF_TIME; a complete run ends with EXHAUSTED. Throws
/// std::invalid_argument when a member of the context is empty.
template<typename Tag>
StateGraphGenerationResult<Tag> generate_state_graph_result(TaskSearchContext<Tag>& context, const StateGraphGenerationOptions& options);

template<typename Tag>
std::unique_ptr<StateGraph<Tag>> generate_state_graph(TaskSearchContext<Tag>& context, const StateGraphGenerationOptions& options);

/// The same vertices and edges with goal distances (backward Dijkstra from every goal
/// vertex, unit or action costs; +inf when no goal is reachable) and the flags initial,
/// goal, unsolvable (infinite distance) and alive (neither goal nor unsolvable).
template<typename Tag>
std::unique_ptr<AnnotatedStateGraph<Tag>> annotate_state_graph(TaskSearchContext<Tag>& context, const StateGraph<Tag>& graph, StateGraphCostMode cost_mode);

extern template StateGraphGenerationResult<dremo::planning::GroundTag> generate_state_graph_result(TaskSearchContext<dremo::planning::GroundTag>&,
                                                                                                   const StateGraphGenerationOptions&);
extern template StateGraphGenerationResult<dremo::planning::LiftedTag> generate_state_graph_result(TaskSearchContext<dremo::planning::LiftedTag>&,
                                                                                                   const StateGraphGenerationOptions&);
extern template std::unique_ptr<StateGraph<dremo::planning::GroundTag>> generate_state_graph(TaskSearchContext<dremo::planning::GroundTag>&,
                                                                                              const StateGraphGenerationOptions&);
extern template std::unique_ptr<StateGraph<dremo::planning::LiftedTag>> generate_state_graph(TaskSearchContext<dremo::planning::LiftedTag>&,
                                                                                              const StateGraphGenerationOptions&);
extern template std::unique_ptr<AnnotatedStateGraph<dremo::planning::GroundTag>>
annotate_state_graph(TaskSearchContext<dremo::planning::GroundTag>&, const StateGraph<dremo::planning::GroundTag>&, StateGraphCostMode);
extern template std::unique_ptr<AnnotatedStateGraph<dremo::planning::LiftedTag>>
annotate_state_graph(TaskSearchContext<dremo::planning::LiftedTag>&, const StateGraph<dremo::planning::LiftedTag>&, StateGraphCostMode);

}
