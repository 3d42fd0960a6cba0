#pragma once
// What every kind of rule shares: the scan over the rules of the current memory state,
// the readers of rule records, and the test of a rule's conditions.
//
// Rules of the current module are always scanned the same way: its memory transitions in
// stored order whose source is the current memory state (indices compared), and within
// each its rule variants in stored order. An empty variant met by a scan raises
// "variant::apply: no value".
#include "velka/kr/ps/ext/execution/execution_state.hpp"
#include "velka/kr/ps/ext/execution/feature_evaluation.hpp"

#include <cstddef>
#include <type_traits>

namespace velka::kr::ps::ext {

namespace detail {
template<typename V>
struct view_record;
template<typename X, typename R>
struct view_record<quon::View<quon::Index<X>, R>>
{
    using type = X;
};
template<typename V>
using view_record_t = typename view_record<std::remove_cvref_t<V>>::type;

template<typename T, typename... Ts>
constexpr std::size_t position_in(quon::TypeList<Ts...>) noexcept
{
    std::size_t position = 0;
    bool found = false;
    ((found || (std::is_same_v<T, Ts> ? (found = true) : (++position, false))), ...);
    return position;
}
}

template<typename R>
MemoryStateView get_source(const View<R>& rule)
{
    return sibling(rule, get_data(rule).source);
}
template<typename R>
MemoryStateView get_target(const View<R>& rule)
{
    return sibling(rule, get_data(rule).target);
}

/// Whether the rule leaves the context's current memory state.
template<typename R, typename Tag>
bool leaves_current_memory_state(const View<R>& rule, const EvaluationContext<Tag>& context)
{
    return get_data(rule).source == context.get_frame().memory_state.get_index();
}

/// The DL constructor of a module feature (a concept, boolean or numerical).
template<typename FK>
FeatureConstructor get_feature_constructor(const View<Feature<FK>>& feature)
{
    const auto concrete = get_variant(feature);
    return FeatureConstructor(get_data(concrete).feature);
}

/// Calls f(rule_variant, rule) for every rule leaving the current memory state, in scan
/// order, until f returns true; returns whether it did.
template<typename Tag, typename Fn>
bool scan_rules(const EvaluationContext<Tag>& context, Fn&& f)
{
    const auto& frame = context.get_frame();
    const auto memory_state = frame.memory_state.get_index();
    for (const auto transition_index : get_data(frame.module).memory_transitions)
    {
        const auto transition = sibling(frame.module, transition_index);
        if (get_data(transition).source != memory_state)
            continue;
        for (const auto rule_index : get_data(transition).rules)
        {
            const auto rule_variant = sibling(frame.module, rule_index);
            if (visit_variant(rule_variant, [&](auto rule) -> bool { return f(rule_variant, rule); }))
                return true;
        }
    }
    return false;
}

template<typename R, typename V>
constexpr bool is_rule_v = std::is_same_v<detail::view_record_t<V>, R>;

/// Whether one condition holds in the DL evaluation context (or with the values known at its state).
template<typename Values>
bool condition_holds(const View<ConditionVariant>& condition, Values&& dl_context)
{
    return visit_variant(get_variant(condition),
                         [&](auto concrete) -> bool
                         {
                             using X = detail::view_record_t<decltype(concrete)>;
                             constexpr auto kind = ConditionKind(detail::position_in<X>(ConditionKinds {}));
                             const auto feature = get_feature_constructor(sibling(concrete, get_data(concrete).feature));
                             return condition_holds(kind, *concrete.get_handle()->get_dl_repository(), feature, dl_context);
                         });
}

/// Whether every condition of the rule holds, in stored order; stops at the first that fails.
template<typename R, typename Tag>
bool rule_conditions_hold(const View<R>& rule, const DlEvaluationContext<Tag>& dl_context)
{
    for (const auto condition : get_data(rule).conditions)
        if (!condition_holds(sibling(rule, condition), dl_context))
            return false;
    return true;
}

/// The same with the values known at the state.
template<typename R, typename Tag>
bool rule_conditions_hold(const View<R>& rule, FeatureValues<Tag>& values)
{
    for (const auto condition : get_data(rule).conditions)
        if (!condition_holds(sibling(rule, condition), values))
            return false;
    return true;
}

/// The same at the execution state's own planning state. A fresh DL evaluation context
/// per condition keeps each evaluation independent of the previous ones.
template<typename R, typename Tag>
bool rule_conditions_hold(const View<R>& rule, const EvaluationContext<Tag>& context)
{
    for (const auto condition : get_data(rule).conditions)
        if (!condition_holds(sibling(rule, condition), context.make_dl_evaluation_context()))
            return false;
    return true;
}

}
