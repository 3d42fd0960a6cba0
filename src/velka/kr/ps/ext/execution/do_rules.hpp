#pragma once
// Do rules: when its conditions hold, a do rule takes the first planning successor whose
// action is of its schema with each object in the concept of its position; with no such
// successor the current module ends.
#include "dremo/planning/states/search_nodes.hpp"
#include "velka/kr/ps/ext/execution/rule_scan.hpp"
#include "velka/kr/ps/ext/execution/step_outcomes.hpp"

#include <optional>
#include <vector>

namespace velka::kr::ps::ext {

/// Whether the ground action is of the rule's schema and its objects lie in the argument
/// denotations, position by position.
bool do_rule_matches_action(const DoRuleView& rule,
                            const dremo::planning::GroundActionView& action,
                            const std::vector<kr::dl::semantics::DenotationView<ConceptTag>>& argument_denotations);

template<typename Tag>
std::optional<dremo::planning::LabeledNode<Tag>>
find_matching_successor(const DoRuleView& rule, const EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return std::nullopt;
    std::vector<kr::dl::semantics::DenotationView<ConceptTag>> arguments;
    for (const auto argument : get_data(rule).arguments)
        arguments.push_back(evaluate_concept_in_context(context, context.get_dl_repository(), argument));
    for (const auto& labeled_node : labeled_nodes)
        if (do_rule_matches_action(rule, labeled_node.get_label(), arguments))
            return labeled_node;
    return std::nullopt;
}

template<typename Tag>
void execute_do_rule(const DoRuleView& rule,
                     const RuleVariantView& rule_variant,
                     const EvaluationContext<Tag>& context,
                     const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes,
                     std::vector<ModuleProgramStepSuccessor<Tag>>& successors)
{
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return;
    if (const auto match = find_matching_successor(rule, context, labeled_nodes))
        successors.push_back(detail::advanced_by(context, get_target(rule), rule_variant, *match));
    else
        successors.push_back(detail::module_ended(context));
}

template<typename Tag>
RuleAnswer apply_do_rule(const DoRuleView& rule, EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return RuleAnswer::NOT_APPLICABLE;
    const auto match = find_matching_successor(rule, context, labeled_nodes);
    if (!match)
        return RuleAnswer::NO_MATCHING_ACTION;
    context.set_state(match->get_node().get_state());
    context.set_memory_state(get_target(rule));
    return RuleAnswer::APPLIED;
}

}
