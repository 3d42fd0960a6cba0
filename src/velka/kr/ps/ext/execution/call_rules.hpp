#pragma once
// Call rules: when its conditions hold, a call rule evaluates its arguments at the
// current planning state and enters the callee at its entry memory state; the caller
// resumes at the rule's target when the callee ends.
#include "velka/kr/ps/ext/execution/rule_scan.hpp"
#include "velka/kr/ps/ext/execution/step_outcomes.hpp"

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

namespace detail {
template<typename I>
struct index_category;
template<typename C>
struct index_category<ExtConstructorIndex<C>>
{
    using type = C;
};
}

/// The callee: the stored module when the rule names none, else the first module of the
/// context's table with that name.
template<typename Tag>
std::optional<ModuleView> resolve_callee(const CallRuleView& rule, const EvaluationContext<Tag>& context)
{
    const auto& data = get_data(rule);
    if (data.callee_name.empty())
        return sibling(context.get_frame().module, data.callee);
    for (const auto& module : context.get_modules())
        if (get_data(module).name == data.callee_name)
            return module;
    return std::nullopt;
}

/// The values of the call's arguments at the context's state, each list in the order of its category's entries.
template<typename Tag>
ArgumentBindings evaluate_call_arguments(const CallRuleView& rule, const EvaluationContext<Tag>& context)
{
    ArgumentBindings arguments;
    const auto& repository = context.get_dl_repository();
    for (const auto& argument : get_data(rule).arguments)
    {
        argument.visit(
            [&](auto index)
            {
                using C = typename detail::index_category<std::remove_cvref_t<decltype(index)>>::type;
                auto value = evaluate_in_context<C>(context, repository, index);
                if constexpr (std::is_same_v<C, ConceptTag>)
                    arguments.concepts.push_back(value);
                else if constexpr (std::is_same_v<C, RoleTag>)
                    arguments.roles.push_back(value);
                else if constexpr (std::is_same_v<C, BooleanTag>)
                    arguments.booleans.push_back(value);
                else
                    arguments.numericals.push_back(value);
            });
    }
    return arguments;
}

/// Whether the callee declares exactly as many arguments of each category as are bound.
inline bool argument_counts_match(const ModuleView& callee, const ArgumentBindings& arguments)
{
    const auto& data = get_data(callee);
    return data.concept_arguments.size() == arguments.concepts.size() && data.role_arguments.size() == arguments.roles.size()
           && data.boolean_arguments.size() == arguments.booleans.size() && data.numerical_arguments.size() == arguments.numericals.size();
}

namespace detail {
/// Enters the callee with the call's arguments; false (and nothing changes) when there is
/// no callee or the arguments do not fit the categories it declares.
template<typename Tag>
bool enter_callee(const CallRuleView& rule, EvaluationContext<Tag>& context)
{
    auto arguments = evaluate_call_arguments(rule, context);
    const auto callee = resolve_callee(rule, context);
    if (!callee || !argument_counts_match(*callee, arguments))
        return false;
    context.push_call_frame(*callee, get_target(rule), std::move(arguments));
    return true;
}
}

/// Carries the call out in place: APPLIED (frame pushed), NOT_APPLICABLE or CALL_FAILED.
template<typename Tag>
RuleAnswer apply_call_rule(const CallRuleView& rule, EvaluationContext<Tag>& context)
{
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return RuleAnswer::NOT_APPLICABLE;
    return detail::enter_callee(rule, context) ? RuleAnswer::APPLIED : RuleAnswer::CALL_FAILED;
}

template<typename Tag>
void execute_call_rule(const CallRuleView& rule,
                       const RuleVariantView& rule_variant,
                       const EvaluationContext<Tag>& context,
                       std::vector<ModuleProgramStepSuccessor<Tag>>& successors)
{
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return;
    auto copy = context;
    if (detail::enter_callee(rule, copy))
        successors.push_back({ ModuleProgramStepStatus::ADVANCED, std::move(copy), std::nullopt, rule_variant });
    else
        successors.push_back({ ModuleProgramStepStatus::DEAD_END, context });
}

}
