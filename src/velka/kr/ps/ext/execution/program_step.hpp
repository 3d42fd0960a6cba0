#pragma once
// One step of a module program. The do and call rules of the current memory state come
// first; when none of them gives anything, the sketch rules that apply in one planning
// step; when none of those does either, a sketch sub-search looks further ahead, and
// when that reaches no accepted state the current module ends. Load rules are not part
// of the step: they are the internal moves made before it.
#include "dremo/planning/search/search_status.hpp"
#include "dremo/planning/successors/successor_generator.hpp"
#include "velka/kr/ps/ext/execution/call_rules.hpp"
#include "velka/kr/ps/ext/execution/do_rules.hpp"
#include "velka/kr/ps/ext/execution/load_rules.hpp"
#include "velka/kr/ps/ext/execution/sketch_rules.hpp"

#include <optional>
#include <vector>

namespace velka::kr::ps::ext {

/// What a sketch sub-search from an execution state reports: the planning library's
/// search status, the goal node it reached and the plan to it.
template<typename Tag>
struct SketchSubSearchOutcome
{
    dremo::planning::SearchStatus status = dremo::planning::SearchStatus::EXHAUSTED;
    std::optional<dremo::planning::Node<Tag>> goal_node {};
    std::vector<dremo::planning::LabeledNode<Tag>> plan {};
};

/// The search run when no rule moves on in one step; it looks for a state that a sketch
/// rule of the current memory state accepts.
template<typename Tag>
class SketchSubSearch
{
public:
    virtual ~SketchSubSearch() = default;
    virtual SketchSubSearchOutcome<Tag> search(const EvaluationContext<Tag>& context) = 0;
};

/// A sub-search that reaches nothing: with it, a step in which no rule moves on in one
/// step ends the current module.
template<typename Tag>
class NoSketchSubSearch final : public SketchSubSearch<Tag>
{
public:
    SketchSubSearchOutcome<Tag> search(const EvaluationContext<Tag>&) override { return {}; }
};

namespace detail {
/// The successor a sub-search outcome gives.
template<typename Tag>
ModuleProgramStepSuccessor<Tag> sub_search_successor(const EvaluationContext<Tag>& context, SketchSubSearchOutcome<Tag> outcome)
{
    using dremo::planning::SearchStatus;
    if (outcome.status == SearchStatus::SOLVED && outcome.goal_node)
    {
        const auto& goal_state = outcome.goal_node->get_state();
        if (const auto accepted = first_accepting_rule(context, goal_state))
        {
            auto copy = context;
            copy.set_state(goal_state);
            copy.set_memory_state(get_target(accepted->second));
            ModuleProgramStepSuccessor<Tag> successor { ModuleProgramStepStatus::ADVANCED, std::move(copy), std::nullopt, accepted->first, std::move(outcome.plan) };
            if (!successor.labeled_nodes.empty())
                successor.state_transition = velka::datasets::StateGraphEdgeLabel { successor.labeled_nodes.front().get_label(),
                                                                                    double(successor.labeled_nodes.size()),
                                                                                    transition_owner(successor.labeled_nodes.front()) };
            return successor;
        }
    }
    if (outcome.status == SearchStatus::OUT_OF_TIME)
        return { ModuleProgramStepStatus::OUT_OF_TIME, context };
    if (outcome.status == SearchStatus::OUT_OF_MEMORY || outcome.status == SearchStatus::OUT_OF_STATES)
        return { ModuleProgramStepStatus::OUT_OF_STATES, context };
    return module_ended(context);
}

template<typename Tag>
std::vector<dremo::planning::LabeledNode<Tag>> labeled_successor_nodes(dremo::planning::SuccessorGenerator<Tag>& successor_generator,
                                                                        const EvaluationContext<Tag>& context)
{
    const auto node = successor_generator.get_node(context.get_state().get_index().value);
    return successor_generator.get_labeled_successor_nodes(node);
}
}

/// The first do or call rule of the scan whose conditions hold.
template<typename Tag>
std::optional<RuleVariantView> first_applicable_do_or_call_rule(const EvaluationContext<Tag>& context)
{
    std::optional<RuleVariantView> found;
    scan_rules(context,
               [&](const RuleVariantView& variant, auto rule) -> bool
               {
                   if constexpr (is_rule_v<DoRule, decltype(rule)> || is_rule_v<CallRule, decltype(rule)>)
                       if (leaves_current_memory_state(rule, context) && rule_conditions_hold(rule, context))
                           found = variant;
                   return found.has_value();
               });
    return found;
}

/// The first phase of the proof step: one successor per do or call rule that applies, in scan order.
template<typename Tag>
std::vector<ModuleProgramStepSuccessor<Tag>> collect_do_and_call_successors(dremo::planning::SuccessorGenerator<Tag>& successor_generator,
                                                                           const EvaluationContext<Tag>& context)
{
    const auto labeled_nodes = detail::labeled_successor_nodes(successor_generator, context);
    std::vector<ModuleProgramStepSuccessor<Tag>> successors;
    scan_rules(context,
               [&](const RuleVariantView& variant, auto rule) -> bool
               {
                   if constexpr (is_rule_v<DoRule, decltype(rule)>)
                       execute_do_rule(rule, variant, context, labeled_nodes, successors);
                   else if constexpr (is_rule_v<CallRule, decltype(rule)>)
                       execute_call_rule(rule, variant, context, successors);
                   return false;
               });
    return successors;
}

/// Every successor of the step; never empty, and `context` is left as it was.
template<typename Tag>
std::vector<ModuleProgramStepSuccessor<Tag>>
prove_step(dremo::planning::SuccessorGenerator<Tag>& successor_generator, const EvaluationContext<Tag>& context, SketchSubSearch<Tag>& sub_search)
{
    auto successors = collect_do_and_call_successors(successor_generator, context);
    if (!successors.empty())
        return successors;
    successors = collect_sketch_successors(context, detail::labeled_successor_nodes(successor_generator, context));
    if (!successors.empty())
        return successors;
    successors.push_back(detail::sub_search_successor(context, sub_search.search(context)));
    return successors;
}

/// Applies the first do or call rule that applies, in place; nullopt when none does.
template<typename Tag>
std::optional<RuleAnswer> apply_do_or_call_rule(EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    std::optional<RuleAnswer> answer;
    scan_rules(context,
               [&](const RuleVariantView&, auto rule) -> bool
               {
                   auto current = RuleAnswer::NOT_APPLICABLE;
                   if constexpr (is_rule_v<DoRule, decltype(rule)>)
                       current = apply_do_rule(rule, context, labeled_nodes);
                   else if constexpr (is_rule_v<CallRule, decltype(rule)>)
                       current = apply_call_rule(rule, context);
                   if (current != RuleAnswer::NOT_APPLICABLE)
                       answer = current;
                   return answer.has_value();
               });
    return answer;
}

/// Follows one execution: applies the first rule that applies to `context` in place.
template<typename Tag>
ModuleProgramStepResult<Tag> find_step(dremo::planning::SuccessorGenerator<Tag>& successor_generator, EvaluationContext<Tag>& context, SketchSubSearch<Tag>& sub_search)
{
    const auto labeled_nodes = detail::labeled_successor_nodes(successor_generator, context);
    const auto state_before = context.get_state().get_index();

    const auto advanced = [&](std::optional<RuleVariantView> rule)
    {
        ModuleProgramStepResult<Tag> result { ModuleProgramStepStatus::ADVANCED, std::nullopt, std::move(rule) };
        const auto state_after = context.get_state().get_index();
        if (state_after != state_before)
        {
            for (const auto& labeled_node : labeled_nodes)
            {
                if (labeled_node.get_node().get_state().get_index() == state_after)
                {
                    result.labeled_nodes.push_back(labeled_node);
                    result.state_transition = velka::datasets::StateGraphEdgeLabel { labeled_node.get_label(), 1.0, detail::transition_owner(labeled_node) };
                    break;
                }
            }
        }
        return result;
    };
    const auto module_ends = [&]
    { return ModuleProgramStepResult<Tag> { context.pop_call_frame() ? ModuleProgramStepStatus::RETURNED : ModuleProgramStepStatus::DEAD_END }; };

    const auto do_or_call_rule = first_applicable_do_or_call_rule(context);
    if (const auto answer = apply_do_or_call_rule(context, labeled_nodes))
    {
        switch (*answer)
        {
            case RuleAnswer::APPLIED: return advanced(do_or_call_rule);
            case RuleAnswer::NO_MATCHING_ACTION: return module_ends();
            default: return ModuleProgramStepResult<Tag> { ModuleProgramStepStatus::DEAD_END };
        }
    }

    const auto sketch_rule = first_applicable_sketch_rule(context, labeled_nodes);
    if (apply_first_sketch_rule(context, labeled_nodes) == RuleAnswer::APPLIED)
        return advanced(sketch_rule);

    auto successor = detail::sub_search_successor(context, sub_search.search(context));
    context = std::move(successor.context);
    return { successor.status, std::move(successor.state_transition), std::move(successor.rule), std::move(successor.labeled_nodes) };
}

}
