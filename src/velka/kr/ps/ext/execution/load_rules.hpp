/*
 * Each applicable load rule stores the lowest-numbered object of its concept, as evaluated at the
 * execution state's own planning state, and moves to the rule's target memory state. The proof
 * path copies the context for every applicable rule and records each result as a successor. The
 * find path changes the context in place and stops at the first rule that answers. An empty
 * concept gives DEAD_END or EMPTY_CONCEPT and leaves the context unchanged.
 */
#pragma once
// Load rules: when its conditions hold, a load rule puts the lowest object of its concept
// into a concept register. In a proof they are the internal moves made before a step.
#include "velka/kr/ps/ext/execution/rule_scan.hpp"
#include "velka/kr/ps/ext/execution/step_outcomes.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

namespace detail {
inline std::optional<std::uint32_t> lowest_object(const kr::dl::semantics::DenotationView<ConceptTag>& denotation)
{
    const auto bits = denotation.get_repository().get_concept_denotation_bits(denotation.get_index());
    const auto first = bits.find_first();
    // A find_first result at or past bits.n means no bit is set, so an empty concept gives
    // nullopt.
    if (first >= bits.n)
        return std::nullopt;
    return first;
}
}

template<typename Tag>
void execute_load_rule(const LoadRuleView& rule, const EvaluationContext<Tag>& context, std::vector<ModuleProgramStepSuccessor<Tag>>& successors)
{
    // The conditions are evaluated only for rules that leave the current memory state.
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return;
    const auto& data = get_data(rule);
    const auto object = detail::lowest_object(evaluate_concept_in_context(context, context.get_dl_repository(), data.load_concept));
    if (!object)
    {
        // The dead-end successor carries the unchanged context, so the proof can place its vertex.
        successors.push_back({ ModuleProgramStepStatus::DEAD_END, context });
        return;
    }
    // The context is const, so every applicable rule branches from the same execution state.
    auto copy = context;
    copy.set_concept_register(get_data(sibling(rule, data.reg)).identifier.value, *object);
    copy.set_memory_state(get_target(rule));
    successors.push_back({ ModuleProgramStepStatus::ADVANCED, std::move(copy) });
}

/// The internal moves of a proof: one successor per load rule that applies.
template<typename Tag>
std::vector<ModuleProgramStepSuccessor<Tag>> collect_load_successors(const EvaluationContext<Tag>& context)
{
    std::vector<ModuleProgramStepSuccessor<Tag>> successors;
    scan_rules(context,
               [&](const RuleVariantView&, auto rule) -> bool
               {
                   if constexpr (is_rule_v<LoadRule, decltype(rule)>)
                       execute_load_rule(rule, context, successors);
                   // Returning false keeps the scan going, so every load rule can add a successor.
                   return false;
               });
    return successors;
}

template<typename Tag>
RuleAnswer apply_load_rule(const LoadRuleView& rule, EvaluationContext<Tag>& context)
{
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return RuleAnswer::NOT_APPLICABLE;
    const auto& data = get_data(rule);
    const auto object = detail::lowest_object(evaluate_concept_in_context(context, context.get_dl_repository(), data.load_concept));
    if (!object)
        return RuleAnswer::EMPTY_CONCEPT;
    // Unlike execute_load_rule, this changes the caller's context, which the next scan then starts
    // from.
    context.set_concept_register(get_data(sibling(rule, data.reg)).identifier.value, *object);
    context.set_memory_state(get_target(rule));
    return RuleAnswer::APPLIED;
}

/// Applies the first load rule that applies: APPLIED, EMPTY_CONCEPT or NOT_APPLICABLE (none applies).
template<typename Tag>
RuleAnswer apply_first_load_rule(EvaluationContext<Tag>& context)
{
    auto answer = RuleAnswer::NOT_APPLICABLE;
    scan_rules(context,
               [&](const RuleVariantView&, auto rule) -> bool
               {
                   if constexpr (is_rule_v<LoadRule, decltype(rule)>)
                       answer = apply_load_rule(rule, context);
                   // The scan stops at the first APPLIED or EMPTY_CONCEPT answer. Rules that are
                   // not load rules leave the answer NOT_APPLICABLE.
                   return answer != RuleAnswer::NOT_APPLICABLE;
               });
    return answer;
}

}
