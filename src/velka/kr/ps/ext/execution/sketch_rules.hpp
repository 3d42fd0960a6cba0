#pragma once
// Sketch rules: a sketch rule accepts the move to a candidate state when its conditions
// hold at the execution state's planning state and its effects relate the candidate to
// it. One step takes the first planning successor the rule accepts; a rule without
// effects moves the memory state alone.
#include "dremo/planning/states/search_nodes.hpp"
#include "velka/kr/ps/ext/execution/rule_scan.hpp"
#include "velka/kr/ps/ext/execution/step_outcomes.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

/// Whether one effect holds for the move between the states of the values.
template<typename Tag>
bool effect_holds(const View<EffectVariant>& effect, FeatureValues<Tag>& source, FeatureValues<Tag>& target)
{
    return visit_variant(get_variant(effect),
                         [&](auto concrete) -> bool
                         {
                             using X = detail::view_record_t<decltype(concrete)>;
                             constexpr auto kind = EffectKind(detail::position_in<X>(EffectKinds {}));
                             const auto feature = get_feature_constructor(sibling(concrete, get_data(concrete).feature));
                             return effect_holds(kind, *concrete.get_handle()->get_dl_repository(), feature, source, target);
                         });
}

/// Whether the rule holds for the move between the states of the values: its conditions
/// at the source, then its effects.
template<typename Tag>
bool sketch_rule_holds(const SketchRuleView& rule, FeatureValues<Tag>& source, FeatureValues<Tag>& target)
{
    if (!rule_conditions_hold(rule, source))
        return false;
    for (const auto effect : get_data(rule).effects)
        if (!effect_holds(sibling(rule, effect), source, target))
            return false;
    return true;
}

/// Whether the rule accepts the move of `context` to the candidate state; `source` holds
/// the values at the context's planning state, `target` at the candidate.
template<typename Tag>
bool sketch_rule_accepts(const SketchRuleView& rule, const EvaluationContext<Tag>& context, FeatureValues<Tag>& source, FeatureValues<Tag>& target)
{
    return leaves_current_memory_state(rule, context) && sketch_rule_holds(rule, source, target);
}

template<typename Tag>
bool sketch_rule_accepts(const SketchRuleView& rule, const EvaluationContext<Tag>& context, const dremo::planning::StateView<Tag>& candidate_state)
{
    if (!leaves_current_memory_state(rule, context))
        return false;
    FeatureValues<Tag> source(context.make_dl_evaluation_context());
    FeatureValues<Tag> target(context.make_dl_evaluation_context(candidate_state));
    return sketch_rule_holds(rule, source, target);
}

/// The first sketch rule of the scan (its rule variant and the rule) that accepts the move
/// between the states of the values.
template<typename Tag>
std::optional<std::pair<RuleVariantView, SketchRuleView>>
first_accepting_rule(const EvaluationContext<Tag>& context, FeatureValues<Tag>& source, FeatureValues<Tag>& target)
{
    std::optional<std::pair<RuleVariantView, SketchRuleView>> found;
    scan_rules(context,
               [&](const RuleVariantView& variant, auto rule) -> bool
               {
                   if constexpr (is_rule_v<SketchRule, decltype(rule)>)
                   {
                       if (sketch_rule_accepts(rule, context, source, target))
                       {
                           found.emplace(variant, rule);
                           return true;
                       }
                   }
                   return false;
               });
    return found;
}

/// The first sketch rule of the scan that accepts the move to `candidate_state`.
template<typename Tag>
std::optional<std::pair<RuleVariantView, SketchRuleView>> first_accepting_rule(const EvaluationContext<Tag>& context,
                                                                                const dremo::planning::StateView<Tag>& candidate_state)
{
    FeatureValues<Tag> source(context.make_dl_evaluation_context());
    FeatureValues<Tag> target(context.make_dl_evaluation_context(candidate_state));
    return first_accepting_rule(context, source, target);
}

/// The first labeled successor whose state the sketch rule accepts, copied.
template<typename Tag>
std::optional<dremo::planning::LabeledNode<Tag>>
first_accepting_successor(const SketchRuleView& rule, const EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    if (!leaves_current_memory_state(rule, context))
        return std::nullopt;
    FeatureValues<Tag> source(context.make_dl_evaluation_context());
    for (const auto& labeled_node : labeled_nodes)
    {
        FeatureValues<Tag> target(context.make_dl_evaluation_context(labeled_node.get_node().get_state()));
        if (sketch_rule_holds(rule, source, target))
            return labeled_node;
    }
    return std::nullopt;
}

template<typename Tag>
void execute_sketch_rule(const SketchRuleView& rule,
                         const RuleVariantView& rule_variant,
                         const EvaluationContext<Tag>& context,
                         const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes,
                         std::vector<ModuleProgramStepSuccessor<Tag>>& successors)
{
    if (!leaves_current_memory_state(rule, context))
        return;
    if (get_data(rule).effects.empty() && rule_conditions_hold(rule, context))
    {
        auto copy = context;
        copy.set_memory_state(get_target(rule));
        successors.push_back({ ModuleProgramStepStatus::ADVANCED, std::move(copy), std::nullopt, rule_variant });
        return;
    }
    if (const auto match = first_accepting_successor(rule, context, labeled_nodes))
        successors.push_back(detail::advanced_by(context, get_target(rule), rule_variant, *match));
}

template<typename Tag>
std::vector<ModuleProgramStepSuccessor<Tag>> collect_sketch_successors(const EvaluationContext<Tag>& context,
                                                                      const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    std::vector<ModuleProgramStepSuccessor<Tag>> successors;
    scan_rules(context,
               [&](const RuleVariantView& variant, auto rule) -> bool
               {
                   if constexpr (is_rule_v<SketchRule, decltype(rule)>)
                       execute_sketch_rule(rule, variant, context, labeled_nodes, successors);
                   return false;
               });
    return successors;
}

template<typename Tag>
RuleAnswer apply_sketch_rule(const SketchRuleView& rule, EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    if (!leaves_current_memory_state(rule, context))
        return RuleAnswer::NOT_APPLICABLE;
    if (get_data(rule).effects.empty() && rule_conditions_hold(rule, context))
    {
        context.set_memory_state(get_target(rule));
        return RuleAnswer::APPLIED;
    }
    const auto match = first_accepting_successor(rule, context, labeled_nodes);
    if (!match)
        return RuleAnswer::NOT_APPLICABLE;
    context.set_state(match->get_node().get_state());
    context.set_memory_state(get_target(rule));
    return RuleAnswer::APPLIED;
}

template<typename Tag>
RuleAnswer apply_first_sketch_rule(EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    auto answer = RuleAnswer::NOT_APPLICABLE;
    scan_rules(context,
               [&](const RuleVariantView&, auto rule) -> bool
               {
                   if constexpr (is_rule_v<SketchRule, decltype(rule)>)
                       answer = apply_sketch_rule(rule, context, labeled_nodes);
                   return answer == RuleAnswer::APPLIED;
               });
    return answer;
}

/// The first sketch rule of the scan that applies in one step. A rule without effects is
/// reported by its conditions alone: the scan already matched its transition's source.
template<typename Tag>
std::optional<RuleVariantView> first_applicable_sketch_rule(const EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    std::optional<RuleVariantView> found;
    scan_rules(context,
               [&](const RuleVariantView& variant, auto rule) -> bool
               {
                   if constexpr (is_rule_v<SketchRule, decltype(rule)>)
                       if ((get_data(rule).effects.empty() && rule_conditions_hold(rule, context)) || first_accepting_successor(rule, context, labeled_nodes))
                           found = variant;
                   return found.has_value();
               });
    return found;
}

}
