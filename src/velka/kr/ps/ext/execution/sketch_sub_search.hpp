#pragma once
// The sketch sub-search of a program step: an iterated-width search from the current
// planning state whose goal test accepts the first reached state, other than the start,
// that a sketch rule of the current memory state accepts.
#include "dremo/planning/search/search.hpp"
#include "velka/kr/ps/ext/execution/program_step.hpp"

#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace velka::kr::ps::ext {

/// How the sketch sub-searches of a module-program search run; their time and state
/// limits are the ones these planning options hold.
template<typename Tag>
struct ModuleProgramSearchOptions
{
    dremo::planning::brfs::Options<Tag> brfs_options {};
    dremo::planning::iw::Options<Tag> iw_options {};
    /// Width bound of every sketch sub-search.
    std::uint32_t max_arity = 0;
};

namespace detail {

/// Goal test of one sub-search. It evaluates rules on its own copy of the execution state,
/// interning into its own builder and denotation repository, so that the candidates it
/// tests leave nothing behind in the search's repository.
template<typename Tag>
class ModuleProgramTransitionGoalStrategy final : public dremo::planning::GoalStrategy<Tag>
{
public:
    explicit ModuleProgramTransitionGoalStrategy(const EvaluationContext<Tag>& context) :
        denotation_repository(denotation_repository_factory.create()),
        context(context.get_state(),
                context.get_frame().module,
                builder,
                *denotation_repository,
                context.get_frame().arguments,
                context.get_modules(),
                context.get_repository())
    {
        this->context.set_memory_state(context.get_frame().memory_state);
        this->context.copy_registers_from(context);
        m_start_values.emplace(this->context.make_dl_evaluation_context());
    }

    bool test_static_goal(const dremo::planning::Task<Tag>&) override { return true; }

    /// Whether no candidate state can pass: a sketch rule's conditions are read at the start
    /// state alone, so when no rule of the memory state has them hold, every test fails.
    bool accepts_no_state() const
    {
        return !scan_rules(context,
                           [&](const RuleVariantView&, auto rule) -> bool
                           {
                               if constexpr (is_rule_v<SketchRule, decltype(rule)>)
                                   return leaves_current_memory_state(rule, context) && rule_conditions_hold(rule, *m_start_values);
                               return false;
                           });
    }

    bool test_dynamic_goal(const dremo::planning::StateView<Tag>& start, const dremo::planning::StateView<Tag>& candidate) override
    {
        if (candidate.get_index() == start.get_index())
            return false;
        FeatureValues<Tag> candidate_values(context.make_dl_evaluation_context(candidate));
        return first_accepting_rule(context, *m_start_values, candidate_values).has_value();
    }

    kr::dl::semantics::Builder builder {};
    kr::dl::semantics::DenotationRepositoryFactory denotation_repository_factory {};
    std::shared_ptr<kr::dl::semantics::DenotationRepository> denotation_repository;
    EvaluationContext<Tag> context;

private:
    // The start state's values serve every candidate of the sub-search.
    mutable std::optional<FeatureValues<Tag>> m_start_values;
};

}

namespace detail {

/// Whether nothing but the result tells a search apart from another: no limit can stop it,
/// no event handler watches it and the states it creates are forgotten. A search whose goal
/// test accepts no state then ends exhausted, and need not run.
template<typename Tag>
bool search_is_unobserved(const ModuleProgramSearchOptions<Tag>& options, const dremo::planning::iw::Workspace& workspace)
{
    constexpr auto unlimited = std::numeric_limits<std::uint32_t>::max();
    const auto& brfs = options.brfs_options;
    const auto& iw = options.iw_options;
    return workspace.forget_unreturned_states && brfs.max_num_states == unlimited && iw.max_num_states == unlimited && !brfs.max_time
           && !iw.max_time && !brfs.event_handler && !iw.event_handler;
}

/// Whether the goal strategy accepts no state. A condition that cannot be evaluated makes
/// the search's first goal test fail with the error, so the search is left to run then.
template<typename Tag>
bool accepts_no_state(const ModuleProgramTransitionGoalStrategy<Tag>& goal_strategy)
{
    try
    {
        return goal_strategy.accepts_no_state();
    }
    catch (...)
    {
        return false;
    }
}

}

/// Runs the iterated-width sub-search from the context's planning state, with the tables of `workspace`.
/// The procedure checked the options once (check_procedure_context); the start node and goal
/// strategy the sub-search runs with are made here, of the generator's states and the context.
template<typename Tag>
dremo::planning::SearchResult<Tag> sketch_sub_search(const std::shared_ptr<dremo::planning::Task<Tag>>& task,
                                                     const std::shared_ptr<dremo::planning::SuccessorGenerator<Tag>>& successor_generator,
                                                     const EvaluationContext<Tag>& context,
                                                     const ModuleProgramSearchOptions<Tag>& options,
                                                     dremo::planning::iw::Workspace& workspace)
{
    if (!task || !successor_generator)
        throw std::invalid_argument("A sketch sub-search needs a task and a successor generator.");
    auto start = successor_generator->get_node(context.get_state().get_index().value);
    dremo::planning::brfs::Solver<Tag> solver(task, successor_generator, options.brfs_options);
    auto goal_strategy = std::make_shared<detail::ModuleProgramTransitionGoalStrategy<Tag>>(context);
    if (detail::search_is_unobserved(options, workspace) && detail::accepts_no_state(*goal_strategy))
        return dremo::planning::SearchResult<Tag> { .status = dremo::planning::SearchStatus::EXHAUSTED };
    auto iw_options = options.iw_options;
    iw_options.start_node = std::move(start);
    iw_options.goal_strategy = std::move(goal_strategy);
    return dremo::planning::iw::find_solution(solver, options.max_arity, iw_options, workspace, dremo::planning::inputs_checked);
}

/// The sketch sub-search of the planning library's iterated width, for the program step.
template<typename Tag>
class IteratedWidthSketchSubSearch final : public SketchSubSearch<Tag>
{
public:
    IteratedWidthSketchSubSearch(std::shared_ptr<dremo::planning::Task<Tag>> task,
                                 std::shared_ptr<dremo::planning::SuccessorGenerator<Tag>> successor_generator,
                                 ModuleProgramSearchOptions<Tag> options) :
        m_task(std::move(task)), m_successor_generator(std::move(successor_generator)), m_options(std::move(options))
    {
        // The program keeps the states of the sub-plans; the rest of a sub-search's states are dropped.
        m_workspace.forget_unreturned_states = true;
    }

    SketchSubSearchOutcome<Tag> search(const EvaluationContext<Tag>& context) override
    {
        auto result = sketch_sub_search(m_task, m_successor_generator, context, m_options, m_workspace);
        SketchSubSearchOutcome<Tag> outcome { result.status, std::move(result.goal_node), {} };
        if (result.plan)
            outcome.plan = result.plan->get_labeled_succ_nodes();
        return outcome;
    }

    const ModuleProgramSearchOptions<Tag>& get_options() const noexcept { return m_options; }

private:
    std::shared_ptr<dremo::planning::Task<Tag>> m_task;
    std::shared_ptr<dremo::planning::SuccessorGenerator<Tag>> m_successor_generator;
    ModuleProgramSearchOptions<Tag> m_options;
    // Shared by the sub-searches of one procedure call.
    dremo::planning::iw::Workspace m_workspace;
};

}
