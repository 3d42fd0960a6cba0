#pragma once
// Proving that a module program solves a task, and following its one execution to a plan.
// Both record the execution states met as the vertices of a proof graph and the steps
// between them as its edges. An execution state is a vertex by its planning state, its
// current module, memory state (reached by a load or not) and registers; call stacks and
// argument bindings take no part.
#include "dremo/planning/search/goal_strategy.hpp"
#include "dremo/planning/interrupt.hpp"
#include "velka/datasets/state_graph_labels.hpp"
#include "velka/datasets/task_search_context.hpp"
#include "velka/graphs/static_graph.hpp"
#include "velka/graphs/dot.hpp"
#include "velka/graphs/find_cycle.hpp"
#include "velka/kr/ps/ext/execution/search_workspace.hpp"
#include "velka/kr/ps/ext/execution/sketch_sub_search.hpp"

#include "common/flat_hash.hpp"

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <utility>
#include <variant>
#include <vector>

namespace velka::kr::ps::ext {

/// The memory state of an execution state reached by a load rule.
struct InternalMemoryState
{
    MemoryStateView value;
};
/// The memory state of the root execution state and of every state reached by a step.
struct ExternalMemoryState
{
    MemoryStateView value;
};
using ProofMemoryState = std::variant<InternalMemoryState, ExternalMemoryState>;

inline const MemoryStateView& get_memory_state(const ProofMemoryState& memory_state)
{
    return std::visit([](const auto& alternative) -> const MemoryStateView& { return alternative.value; }, memory_state);
}

template<typename Tag>
struct ModuleProgramProofVertexLabel
{
    dremo::planning::StateView<Tag> state;
    double goal_distance;
    bool is_initial;
    bool is_goal;
    bool is_alive;
    bool is_unsolvable;
    ProofMemoryState memory_state;
    ConceptRegisterSlots concept_registers;
    RoleRegisterSlots role_registers;
    ModuleView module_;

    /// Whether both labels denote one execution state; distance and flags take no part.
    bool same_vertex(const ModuleProgramProofVertexLabel& other) const
    {
        return datasets::states_equal<Tag>(state, other.state) && memory_state.index() == other.memory_state.index()
               && get_memory_state(memory_state) == get_memory_state(other.memory_state) && concept_registers == other.concept_registers
               && role_registers == other.role_registers && module_ == other.module_;
    }

    friend bool operator==(const ModuleProgramProofVertexLabel& lhs, const ModuleProgramProofVertexLabel& rhs)
    {
        return lhs.same_vertex(rhs) && quon::double_equal(lhs.goal_distance, rhs.goal_distance) && lhs.is_initial == rhs.is_initial
               && lhs.is_goal == rhs.is_goal && lhs.is_alive == rhs.is_alive && lhs.is_unsolvable == rhs.is_unsolvable;
    }
};

/// Hash over the members of a vertex's identity only.
template<typename Tag>
std::uint64_t identity_hash(const ModuleProgramProofVertexLabel<Tag>& label)
{
    std::uint64_t seed = 3;
    quon::hash_combine(seed, datasets::state_hash<Tag>(label.state));
    quon::hash_combine(seed, label.memory_state.index());
    quon::hash_combine(seed, quon::hash_view(get_memory_state(label.memory_state)));
    for (const auto& slot : label.concept_registers)
        quon::hash_combine(seed, slot ? std::uint64_t(*slot) + 1 : 0);
    for (const auto& slot : label.role_registers)
        quon::hash_combine(seed, slot ? ((std::uint64_t(slot->first) << 32) | slot->second) + 1 : 0);
    quon::hash_combine(seed, quon::hash_view(label.module_));
    return seed + quon::golden_ratio_32;
}

struct ModuleProgramProofEdgeLabel
{
    std::optional<datasets::StateGraphEdgeLabel> state_transition;
    std::optional<RuleVariantView> rule;

    friend bool operator==(const ModuleProgramProofEdgeLabel& lhs, const ModuleProgramProofEdgeLabel& rhs)
    {
        return lhs.state_transition == rhs.state_transition && lhs.rule == rhs.rule;
    }
};

inline std::uint64_t value_hash(const ModuleProgramProofEdgeLabel& label)
{
    std::uint64_t seed = 4;
    quon::hash_combine(seed, label.state_transition ? datasets::value_hash(*label.state_transition) : 0);
    quon::hash_combine(seed, label.rule ? quon::hash_view(*label.rule) : 0);
    return seed + quon::golden_ratio_32;
}

}

template<typename Tag>
struct quon::Hash<velka::kr::ps::ext::ModuleProgramProofVertexLabel<Tag>>
{
    std::uint64_t operator()(const velka::kr::ps::ext::ModuleProgramProofVertexLabel<Tag>& label) const
    {
        return velka::kr::ps::ext::identity_hash(label);
    }
};

template<>
struct quon::Hash<velka::kr::ps::ext::ModuleProgramProofEdgeLabel>
{
    std::uint64_t operator()(const velka::kr::ps::ext::ModuleProgramProofEdgeLabel& label) const { return velka::kr::ps::ext::value_hash(label); }
};

namespace velka::kr::ps::ext {

template<typename Tag>
using ModuleProgramProofGraph = graphs::StaticGraph<ModuleProgramProofVertexLabel<Tag>, ModuleProgramProofEdgeLabel>;

template<typename Tag>
struct ModuleProgramProofResults
{
    ModuleProgramProofStatus status = ModuleProgramProofStatus::SUCCESS;
    /// Keeps the task and its states alive as long as the results.
    std::shared_ptr<datasets::TaskSearchContext<Tag>> search_context;
    std::shared_ptr<ModuleProgramProofGraph<Tag>> graph;
    /// The goal state a successful find reached.
    std::optional<dremo::planning::StateView<Tag>> final_state;
    /// The plan of a successful find.
    std::optional<dremo::planning::Plan<Tag>> plan;
    /// Dead-end edges, numbered in the order they were added.
    std::vector<std::uint32_t> deadend_transitions;
    /// The target of each dead-end edge, in the same order.
    std::vector<std::uint32_t> open_states;
    /// A closed walk (first vertex equals last), empty when none.
    std::vector<std::uint32_t> cycle;

    bool is_successful() const noexcept { return status == ModuleProgramProofStatus::SUCCESS; }
};

namespace detail {

/// The cycle search of the proof graph (shared with the sketch proofs).
template<typename Graph>
using CycleVisitor = graphs::CycleVisitor<Graph>;

struct VertexIdentityHash
{
    template<typename Label>
    std::uint64_t operator()(const Label& label) const
    {
        return identity_hash(label);
    }
};
struct VertexIdentityEqual
{
    template<typename Label>
    bool operator()(const Label& lhs, const Label& rhs) const
    {
        return lhs.same_vertex(rhs);
    }
};

}

/// Collects the vertices, edges and dead ends of one procedure run.
template<typename Tag>
class ModuleProgramProofBuilder
{
public:
    ModuleProgramProofBuilder(std::shared_ptr<datasets::TaskSearchContext<Tag>> search_context, dremo::planning::StateView<Tag> initial_state) :
        m_goal(search_context->task),
        m_initial_state(std::move(initial_state)),
        m_static_goal_holds(m_goal.test_static_goal(*search_context->task))
    {
        m_results.search_context = std::move(search_context);
    }

    bool is_goal(const EvaluationContext<Tag>& context)
    {
        return m_static_goal_holds && m_goal.test_dynamic_goal(m_initial_state, context.get_state());
    }

    /// The execution state's vertex and whether it was added now; an existing vertex keeps its label.
    std::pair<std::uint32_t, bool>
    get_or_add_vertex(const EvaluationContext<Tag>& context, bool is_initial, bool is_alive, bool is_unsolvable, ProofMemoryState memory_state)
    {
        const bool goal = is_goal(context);
        const auto& frame = context.get_frame();
        ModuleProgramProofVertexLabel<Tag> label { context.get_state(),
                                                   goal ? 0.0 : std::numeric_limits<double>::infinity(),
                                                   is_initial,
                                                   goal,
                                                   is_alive,
                                                   is_unsolvable,
                                                   std::move(memory_state),
                                                   frame.concept_registers,
                                                   frame.role_registers,
                                                   frame.module };
        if (const auto it = m_vertex_map.find(label); it != m_vertex_map.end())
            return { it->second, false };
        const auto v = m_graph_builder.add_vertex(label);
        m_vertex_map.emplace(std::move(label), v);
        return { v, true };
    }

    std::uint32_t add_edge(std::uint32_t source, std::uint32_t target, ModuleProgramProofEdgeLabel label)
    {
        return m_graph_builder.add_directed_edge(source, target, label);
    }

    /// Adds the edge from `source` to the successor's vertex; a new vertex that is not a goal
    /// goes on `stack` to be expanded.
    template<typename Stack>
    void add_successor_edge(std::uint32_t source, ModuleProgramStepSuccessor<Tag>& successor, ProofMemoryState memory_state, Stack& stack)
    {
        const auto [target, inserted] = get_or_add_vertex(successor.context, false, true, false, std::move(memory_state));
        add_edge(source, target, ModuleProgramProofEdgeLabel { successor.state_transition, successor.rule });
        if (inserted && !is_goal(successor.context))
            stack.emplace_back(std::move(successor.context), target);
    }

    /// Adds the dead-end edge from `source` to the vertex of `context`; returns that vertex.
    std::uint32_t add_dead_end_edge(std::uint32_t source, const EvaluationContext<Tag>& context, ProofMemoryState memory_state)
    {
        const auto target = get_or_add_vertex(context, false, false, true, std::move(memory_state)).first;
        m_results.deadend_transitions.push_back(add_edge(source, target, {}));
        m_results.open_states.push_back(target);
        return target;
    }

    void record_revisit_cycle(std::uint32_t met_again, std::uint32_t current) { m_results.cycle = { met_again, current, met_again }; }

    void set_final(dremo::planning::StateView<Tag> final_state, dremo::planning::Plan<Tag> plan)
    {
        m_results.final_state = std::move(final_state);
        m_results.plan = std::move(plan);
    }

    ModuleProgramProofResults<Tag> finish_proof(ModuleProgramProofStatus status)
    {
        m_results.status = status;
        auto graph = std::make_shared<ModuleProgramProofGraph<Tag>>(std::move(m_graph_builder));
        if (m_results.cycle.empty())
            m_results.cycle = graphs::find_cycle(*graph);
        if (status == ModuleProgramProofStatus::SUCCESS && !m_results.cycle.empty())
            m_results.status = ModuleProgramProofStatus::FAILURE;
        m_results.graph = std::move(graph);
        return std::move(m_results);
    }

private:
    ModuleProgramProofResults<Tag> m_results;
    graphs::StaticGraphBuilder<ModuleProgramProofVertexLabel<Tag>, ModuleProgramProofEdgeLabel> m_graph_builder;
    gtl::flat_hash_map<ModuleProgramProofVertexLabel<Tag>, std::uint32_t, detail::VertexIdentityHash, detail::VertexIdentityEqual> m_vertex_map;
    dremo::planning::ConjunctiveGoalStrategy<Tag> m_goal;
    dremo::planning::StateView<Tag> m_initial_state;
    bool m_static_goal_holds;
};

namespace detail {
template<typename Tag>
dremo::planning::SuccessorGenerator<Tag>& checked_successor_generator(const std::shared_ptr<datasets::TaskSearchContext<Tag>>& search_context,
                                                                      const ModuleProgramSearchOptions<Tag>& options)
{
    // A member, start node or goal strategy made for another task would run the program on that task's states.
    return *datasets::check_procedure_context(search_context, options.brfs_options, options.iw_options).successor_generator;
}
}

/// Explores every execution of `program` from the task's initial state. SUCCESS when no
/// execution meets a dead end and the proof graph has no cycle. Touches no Python object.
template<typename Tag>
ModuleProgramProofResults<Tag> prove_module_program(std::shared_ptr<datasets::TaskSearchContext<Tag>> search_context,
                                                    const ModuleProgramView& program,
                                                    const ModuleProgramSearchOptions<Tag>& options)
{
    auto& successor_generator = detail::checked_successor_generator(search_context, options);
    ModuleProgramSearchWorkspace<Tag> workspace(*search_context, program);
    IteratedWidthSketchSubSearch<Tag> sub_search(search_context->task, search_context->successor_generator, options);
    ModuleProgramProofBuilder<Tag> proof(search_context, workspace.initial_node.get_state());

    std::vector<std::pair<EvaluationContext<Tag>, std::uint32_t>> stack;
    bool failed = false;
    const auto initial = proof.get_or_add_vertex(workspace.root_context, true, true, false, ExternalMemoryState { workspace.root_context.get_frame().memory_state });
    stack.emplace_back(workspace.root_context, initial.first);

    while (!stack.empty())
    {
        dremo::planning::poll_interrupt();
        auto [context, v] = std::move(stack.back());
        stack.pop_back();
        if (proof.is_goal(context))
            continue;

        auto loads = collect_load_successors(context);
        if (!loads.empty())
        {
            for (auto& successor : loads)
            {
                const auto memory_state = InternalMemoryState { successor.context.get_frame().memory_state };
                if (successor.status == ModuleProgramStepStatus::ADVANCED)
                    proof.add_successor_edge(v, successor, memory_state, stack);
                else
                {
                    proof.add_dead_end_edge(v, successor.context, memory_state);
                    failed = true;
                }
            }
            continue;
        }

        for (auto& successor : prove_step(successor_generator, context, sub_search))
        {
            const auto memory_state = ExternalMemoryState { successor.context.get_frame().memory_state };
            switch (successor.status)
            {
                case ModuleProgramStepStatus::ADVANCED:
                case ModuleProgramStepStatus::RETURNED: proof.add_successor_edge(v, successor, memory_state, stack); break;
                case ModuleProgramStepStatus::OUT_OF_TIME: return proof.finish_proof(ModuleProgramProofStatus::OUT_OF_TIME);
                case ModuleProgramStepStatus::OUT_OF_STATES: return proof.finish_proof(ModuleProgramProofStatus::OUT_OF_STATES);
                case ModuleProgramStepStatus::DEAD_END:
                    proof.add_dead_end_edge(v, successor.context, memory_state);
                    failed = true;
                    break;
            }
        }
    }
    return proof.finish_proof(failed ? ModuleProgramProofStatus::FAILURE : ModuleProgramProofStatus::SUCCESS);
}

/// Follows the one execution of `program` from the task's initial state; on SUCCESS the
/// results hold the goal state reached and the plan. An execution that comes back to an
/// execution state it has met fails with that cycle. Touches no Python object.
template<typename Tag>
ModuleProgramProofResults<Tag> find_module_program(std::shared_ptr<datasets::TaskSearchContext<Tag>> search_context,
                                                   const ModuleProgramView& program,
                                                   const ModuleProgramSearchOptions<Tag>& options)
{
    auto& successor_generator = detail::checked_successor_generator(search_context, options);
    ModuleProgramSearchWorkspace<Tag> workspace(*search_context, program);
    IteratedWidthSketchSubSearch<Tag> sub_search(search_context->task, search_context->successor_generator, options);
    ModuleProgramProofBuilder<Tag> proof(search_context, workspace.initial_node.get_state());

    auto& context = workspace.root_context;
    std::vector<dremo::planning::LabeledNode<Tag>> steps;
    auto current = proof.get_or_add_vertex(context, true, true, false, ExternalMemoryState { context.get_frame().memory_state }).first;

    const auto succeed = [&]
    {
        proof.set_final(context.get_state(), dremo::planning::Plan<Tag>(workspace.initial_node, std::move(steps)));
        return proof.finish_proof(ModuleProgramProofStatus::SUCCESS);
    };

    while (true)
    {
        dremo::planning::poll_interrupt();
        if (proof.is_goal(context))
            return succeed();

        bool reached_goal = false;
        for (auto answer = apply_first_load_rule(context); answer != RuleAnswer::NOT_APPLICABLE; answer = apply_first_load_rule(context))
        {
            dremo::planning::poll_interrupt();
            const auto memory_state = InternalMemoryState { context.get_frame().memory_state };
            if (answer == RuleAnswer::EMPTY_CONCEPT)
            {
                proof.add_dead_end_edge(current, context, memory_state);
                return proof.finish_proof(ModuleProgramProofStatus::FAILURE);
            }
            const auto [target, inserted] = proof.get_or_add_vertex(context, false, true, false, memory_state);
            proof.add_edge(current, target, {});
            if (!inserted)
            {
                proof.record_revisit_cycle(target, current);
                return proof.finish_proof(ModuleProgramProofStatus::FAILURE);
            }
            current = target;
            if (proof.is_goal(context))
            {
                reached_goal = true;
                break;
            }
        }
        if (reached_goal)
            return succeed();

        auto step = find_step(successor_generator, context, sub_search);
        const auto memory_state = ExternalMemoryState { context.get_frame().memory_state };
        switch (step.status)
        {
            case ModuleProgramStepStatus::ADVANCED:
            case ModuleProgramStepStatus::RETURNED:
            {
                steps.insert(steps.end(), step.labeled_nodes.begin(), step.labeled_nodes.end());
                const auto [target, inserted] = proof.get_or_add_vertex(context, false, true, false, memory_state);
                proof.add_edge(current, target, ModuleProgramProofEdgeLabel { std::move(step.state_transition), std::move(step.rule) });
                if (!inserted)
                {
                    proof.record_revisit_cycle(target, current);
                    return proof.finish_proof(ModuleProgramProofStatus::FAILURE);
                }
                current = target;
                break;
            }
            case ModuleProgramStepStatus::OUT_OF_TIME: return proof.finish_proof(ModuleProgramProofStatus::OUT_OF_TIME);
            case ModuleProgramStepStatus::OUT_OF_STATES: return proof.finish_proof(ModuleProgramProofStatus::OUT_OF_STATES);
            case ModuleProgramStepStatus::DEAD_END:
                proof.add_dead_end_edge(current, context, memory_state);
                return proof.finish_proof(ModuleProgramProofStatus::FAILURE);
        }
    }
}

}

/// "state=<state index> module=<module index> initial=.. goal=.. alive=.. unsolvable=..";
/// distance, memory state and registers are not printed.
template<typename Tag>
struct fmt::formatter<velka::kr::ps::ext::ModuleProgramProofVertexLabel<Tag>> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::kr::ps::ext::ModuleProgramProofVertexLabel<Tag>& label, format_context& ctx) const
    {
        const auto text = fmt::format("state={} module={} initial={} goal={} alive={} unsolvable={}",
                                      label.state.get_index().value,
                                      label.module_.get_index().value,
                                      label.is_initial,
                                      label.is_goal,
                                      label.is_alive,
                                      label.is_unsolvable);
        return fmt::formatter<fmt::string_view>::format(text, ctx);
    }
};

/// "rule=<rule variant index>", or "rule=<none>".
template<>
struct fmt::formatter<velka::kr::ps::ext::ModuleProgramProofEdgeLabel> : fmt::formatter<fmt::string_view>
{
    auto format(const velka::kr::ps::ext::ModuleProgramProofEdgeLabel& label, format_context& ctx) const
    {
        const auto text = label.rule ? fmt::format("rule={}", label.rule->get_index().value) : std::string("rule=<none>");
        return fmt::formatter<fmt::string_view>::format(text, ctx);
    }
};
