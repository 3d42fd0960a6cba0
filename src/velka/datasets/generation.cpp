#include "dremo/planning/interrupt.hpp"
#include "velka/datasets/state_graph.hpp"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace velka::datasets {

namespace {

constexpr std::uint32_t no_vertex = std::numeric_limits<std::uint32_t>::max();

}

template<typename Tag>
StateGraphGenerationResult<Tag> generate_state_graph_result(TaskSearchContext<Tag>& context, const StateGraphGenerationOptions& options)
{
    context.check_complete();
    const auto start_time = std::chrono::steady_clock::now();
    // Turning the builder into the graph after the loop costs time proportional to the
    // graph, which grows about linearly with the time spent in the loop: a few percent of it
    // when expansion is cheapest. The loop stops when 95% of the limit has passed, so that the
    // whole call keeps within the limit.
    std::optional<std::chrono::nanoseconds> loop_time;
    if (options.max_time)
        loop_time = *options.max_time - std::max(*options.max_time, std::chrono::nanoseconds(0)) / 20;
    const auto out_of_time = [&] { return loop_time && std::chrono::steady_clock::now() - start_time > *loop_time; };

    graphs::StaticGraphBuilder<StateGraphVertexLabel<Tag>, StateGraphEdgeLabel> builder;
    auto status = dremo::planning::SearchStatus::EXHAUSTED;

    auto& generator = *context.successor_generator;
    auto& repository = *generator.get_state_repository();
    // The edge labels' actions refer into the formalism repository of the generator's task;
    // every label shares its ownership.
    const std::shared_ptr<const void> owner = generator.get_task()->get_repository();

    // State indices are dense in the repository, which may hold states of earlier runs.
    std::vector<std::uint32_t> vertex_of_state;
    std::vector<std::uint32_t> state_of_vertex;
    const auto find_or_add_vertex = [&](std::uint32_t state) -> std::uint32_t
    {
        if (state >= vertex_of_state.size())
            vertex_of_state.resize(std::max<std::size_t>(std::size_t(state) + 1, 2 * vertex_of_state.size()), no_vertex);
        auto& vertex = vertex_of_state[state];
        if (vertex == no_vertex && builder.get_num_vertices() < options.max_num_states)
        {
            vertex = builder.add_vertex(StateGraphVertexLabel<Tag> { repository.get_state(state) });
            state_of_vertex.push_back(state);
        }
        return vertex;
    };

    if (options.max_num_states == 0)
        status = dremo::planning::SearchStatus::OUT_OF_STATES;
    else
    {
        find_or_add_vertex(generator.get_initial_node().get_state().get_index().value);
        std::vector<dremo::planning::Transition> transitions;
        // Vertices are expanded in increasing number, so the builder's edges come grouped
        // by source and keep their numbers in the static graph.
        for (std::uint32_t vertex = 0; vertex < state_of_vertex.size() && status == dremo::planning::SearchStatus::EXHAUSTED; ++vertex)
        {
            if (out_of_time())
            {
                status = dremo::planning::SearchStatus::OUT_OF_TIME;
                break;
            }
            dremo::planning::poll_interrupt();
            generator.expand(state_of_vertex[vertex], transitions);
            for (const auto& transition : transitions)
            {
                dremo::planning::poll_interrupt();
                const auto target = find_or_add_vertex(transition.successor);
                if (target == no_vertex)
                {
                    status = dremo::planning::SearchStatus::OUT_OF_STATES;
                    break;
                }
                builder.add_directed_edge(vertex, target, StateGraphEdgeLabel { generator.make_action_view(*transition.action), transition.action->cost, owner });
            }
        }
    }

    // The builder's edges come in source order: the graph takes its records without
    // hashing a label again, so the time limit covers nearly all of the run.
    return StateGraphGenerationResult<Tag> { std::make_unique<StateGraph<Tag>>(std::move(builder)), status };
}

template<typename Tag>
std::unique_ptr<StateGraph<Tag>> generate_state_graph(TaskSearchContext<Tag>& context, const StateGraphGenerationOptions& options)
{
    return generate_state_graph_result<Tag>(context, options).graph;
}

template StateGraphGenerationResult<dremo::planning::GroundTag> generate_state_graph_result(TaskSearchContext<dremo::planning::GroundTag>&,
                                                                                            const StateGraphGenerationOptions&);
template StateGraphGenerationResult<dremo::planning::LiftedTag> generate_state_graph_result(TaskSearchContext<dremo::planning::LiftedTag>&,
                                                                                            const StateGraphGenerationOptions&);
template std::unique_ptr<StateGraph<dremo::planning::GroundTag>> generate_state_graph(TaskSearchContext<dremo::planning::GroundTag>&,
                                                                                       const StateGraphGenerationOptions&);
template std::unique_ptr<StateGraph<dremo::planning::LiftedTag>> generate_state_graph(TaskSearchContext<dremo::planning::LiftedTag>&,
                                                                                       const StateGraphGenerationOptions&);

}
