#pragma once

// Feature values, condition and effect tests, the rule test, the first compatible rule
// and the sketch goal strategy.
//
// A boolean feature's value is a bool, a numerical feature's an unsigned 32-bit number in
// which 0xFFFFFFFF stands for an unreachable distance; numerical values compare unsigned,
// so that value is the largest. Every top-level value is interned in the context's
// denotation repository. Effects evaluate the target first, then the source.

#include "common/flat_hash.hpp"
#include "dremo/planning/goal_strategy.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/base/repository.hpp"

#include <optional>
#include <type_traits>

namespace velka::kr::ps::dl {

template<typename Tag>
using StateContext = kr::dl::semantics::EvaluationContext<BaseFamilyTag, Tag>;

/// The feature values of one source state, by feature index. A search tests many targets
/// against the same source; its values are evaluated (and interned) the first time only.
class SourceValues
{
public:
    /// Empties the cache unless it holds the values of this state.
    void select(std::uint32_t state, std::uint32_t state_repository)
    {
        if (state == m_state && state_repository == m_state_repository)
            return;
        m_state = state;
        m_state_repository = state_repository;
        m_booleans.clear();
        m_numericals.clear();
    }

    template<typename FK>
    auto& values() noexcept
    {
        if constexpr (std::is_same_v<FK, BooleanFeature>)
            return m_booleans;
        else
            return m_numericals;
    }

private:
    std::uint32_t m_state = 0xFFFFFFFF;
    std::uint32_t m_state_repository = 0xFFFFFFFF;
    gtl::flat_hash_map<std::uint32_t, bool> m_booleans;
    gtl::flat_hash_map<std::uint32_t, std::uint32_t> m_numericals;
};

/// A source and a target state sharing one builder and one denotation repository.
/// Conditions are tested on the source, effects on the target against the source.
template<typename F, typename Tag>
class EvaluationContext
{
public:
    using State = dremo::planning::StateView<Tag>;

    EvaluationContext(State source_state, State target_state, kr::dl::semantics::Builder& builder, kr::dl::semantics::DenotationRepository& denotations) :
        m_source(std::move(source_state), builder, denotations),
        m_target(std::move(target_state), builder, denotations)
    {
    }

    const StateContext<Tag>& get_source() const noexcept { return m_source; }
    const StateContext<Tag>& get_target() const noexcept { return m_target; }
    const State& get_source_state() const noexcept { return m_source.get_state(); }
    const State& get_target_state() const noexcept { return m_target.get_state(); }

    /// Remembers the source's feature values in `values` (which must hold this source's
    /// values or none).
    void set_source_values(SourceValues* values) noexcept { m_source_values = values; }
    SourceValues* get_source_values() const noexcept { return m_source_values; }

private:
    StateContext<Tag> m_source;
    StateContext<Tag> m_target;
    SourceValues* m_source_values = nullptr;
};

template<typename Tag>
using PairContext = EvaluationContext<BaseFamilyTag, Tag>;

/// The value of a concrete feature in one state.
template<typename FK, typename R, typename Tag>
typename FeatureKindTraits<FK>::value_type evaluate_concrete_feature(const quon::View<quon::Index<ConcreteFeatureOf<FK>>, R>& view,
                                                                    const StateContext<Tag>& context)
{
    return kr::dl::semantics::evaluate_and_intern(get_constructor<FK>(view), context).get_data().value;
}

/// The value of a feature in one state (through its concrete feature).
template<typename FK, typename R, typename Tag>
typename FeatureKindTraits<FK>::value_type evaluate_feature(const quon::View<quon::Index<FeatureOf<FK>>, R>& view, const StateContext<Tag>& context)
{
    return evaluate_concrete_feature<FK>(get_variant(view), context);
}

template<typename R, typename Tag>
bool evaluate_boolean_feature(const quon::View<quon::Index<BooleanFeatureRecord>, R>& view, const StateContext<Tag>& context)
{
    return evaluate_feature<BooleanFeature>(view, context);
}

template<typename R, typename Tag>
std::uint32_t evaluate_numerical_feature(const quon::View<quon::Index<NumericalFeatureRecord>, R>& view, const StateContext<Tag>& context)
{
    return evaluate_feature<NumericalFeature>(view, context);
}

/// The value of a feature in the source state of a pair.
template<typename FK, typename R, typename Tag>
typename FeatureKindTraits<FK>::value_type evaluate_source_feature(const quon::View<quon::Index<FeatureOf<FK>>, R>& view, const PairContext<Tag>& context)
{
    auto* cache = context.get_source_values();
    if (!cache)
        return evaluate_feature<FK>(view, context.get_source());
    auto& values = cache->template values<FK>();
    if (const auto it = values.find(view.get_index().value); it != values.end())
        return it->second;
    const auto value = evaluate_feature<FK>(view, context.get_source());
    values.emplace(view.get_index().value, value);
    return value;
}

template<typename K, typename V>
constexpr bool condition_holds(V value) noexcept
{
    if constexpr (std::is_same_v<K, Positive>)
        return value;
    else if constexpr (std::is_same_v<K, Negative>)
        return !value;
    else if constexpr (std::is_same_v<K, EqualZero>)
        return value == 0;
    else
    {
        static_assert(std::is_same_v<K, GreaterZero>);
        return value != 0;
    }
}

/// Whether an effect kind compares the target with the source.
template<typename K>
inline constexpr bool compares_source = std::is_same_v<K, Unchanged> || std::is_same_v<K, Increases> || std::is_same_v<K, Decreases>;

template<typename K, typename V>
constexpr bool effect_holds(V target, V source) noexcept
{
    if constexpr (std::is_same_v<K, Positive>)
        return target;
    else if constexpr (std::is_same_v<K, Negative>)
        return !target;
    else if constexpr (std::is_same_v<K, Unchanged>)
        return target == source;
    else if constexpr (std::is_same_v<K, Increases>)
        return source < target;
    else
    {
        static_assert(std::is_same_v<K, Decreases>);
        return target < source;
    }
}

/// The test of a concrete condition on the source state.
template<typename X, typename R, typename Tag>
    requires std::is_same_v<typename TestOf<X>::family_tag, ConditionFamily>
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const PairContext<Tag>& context)
{
    using T = TestOf<X>;
    return condition_holds<typename T::kind>(evaluate_source_feature<typename T::feature_kind>(get_test_feature(view), context));
}

/// The test of a concrete effect: the target is evaluated first, then (for the comparing
/// kinds) the source.
template<typename X, typename R, typename Tag>
    requires std::is_same_v<typename TestOf<X>::family_tag, EffectFamily>
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const PairContext<Tag>& context)
{
    using T = TestOf<X>;
    using K = typename T::kind;
    const auto feature = get_test_feature(view);
    const auto target = evaluate_feature<typename T::feature_kind>(feature, context.get_target());
    if constexpr (compares_source<K>)
    {
        const auto source = evaluate_source_feature<typename T::feature_kind>(feature, context);
        return effect_holds<K>(target, source);
    }
    else
        return effect_holds<K>(target, target);
}

/// The test of a concrete condition or effect variant: the test of the kind it holds.
template<typename X, typename R, typename Tag>
    requires(std::is_same_v<X, ConcreteConditionVariantRecord> || std::is_same_v<X, ConcreteEffectVariantRecord>)
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const PairContext<Tag>& context)
{
    return visit_variant(view, [&](const auto& alternative) { return is_compatible_with(alternative, context); });
}

/// The test of a condition or effect variant of kr.ps.base: its concrete variant's test.
template<typename X, typename R, typename Tag>
    requires(std::is_same_v<X, ConditionVariantRecord> || std::is_same_v<X, EffectVariantRecord>)
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const PairContext<Tag>& context)
{
    return is_compatible_with(get_variant(view), context);
}

}

namespace velka::kr::ps::base {

/// Every condition (in order) holds in the source and every effect (in order) holds
/// between source and target; stops at the first that fails.
template<typename R, typename Tag>
bool is_compatible_with(const quon::View<quon::Index<Rule>, R>& rule, const dl::PairContext<Tag>& context)
{
    const auto& record = get_data(rule);
    for (const auto condition : record.conditions)
        if (!dl::is_compatible_with(sibling(rule, condition), context))
            return false;
    for (const auto effect : record.effects)
        if (!dl::is_compatible_with(sibling(rule, effect), context))
            return false;
    return true;
}

/// The first rule of the sketch (in order) compatible with the context, if any. The two
/// states of the context are not compared.
template<typename R, typename Tag>
std::optional<quon::View<quon::Index<Rule>, R>> first_compatible_rule(const quon::View<quon::Index<Sketch>, R>& sketch, const dl::PairContext<Tag>& context)
{
    for (const auto rule : get_data(sketch).rules)
    {
        auto view = sibling(sketch, rule);
        if (is_compatible_with(view, context))
            return view;
    }
    return std::nullopt;
}

template<typename R, typename Tag>
bool is_compatible_with(const quon::View<quon::Index<Sketch>, R>& sketch, const dl::PairContext<Tag>& context)
{
    return first_compatible_rule(sketch, context).has_value();
}

/// A sketch as a subgoal test: a target is a goal when some rule accepts (source, target).
/// Holds its own builder and denotation repository; the values it interns stay for its
/// lifetime.
template<typename Tag>
class SketchGoalStrategy : public dremo::planning::GoalStrategy<Tag>
{
public:
    explicit SketchGoalStrategy(SketchView sketch) : m_sketch(std::move(sketch)), m_denotations(0) { m_denotations.clear(); }

    bool test_static_goal(const dremo::planning::Task<Tag>&) override { return true; }
    bool test_dynamic_goal(const dremo::planning::StateView<Tag>& source, const dremo::planning::StateView<Tag>& target) override;

    const SketchView& get_sketch() const noexcept { return m_sketch; }
    kr::dl::semantics::Builder& get_builder() noexcept { return m_builder; }
    kr::dl::semantics::DenotationRepository& get_denotation_repository() noexcept { return m_denotations; }
    /// The feature values of `source`, kept until another source is tested.
    dl::SourceValues& get_source_values(const dremo::planning::StateView<Tag>& source)
    {
        m_source_values.select(source.get_index().value, source.get_state_repository()->get_unique_number());
        return m_source_values;
    }

private:
    SketchView m_sketch;
    kr::dl::semantics::Builder m_builder;
    kr::dl::semantics::DenotationRepository m_denotations;
    dl::SourceValues m_source_values;
};

/// The first rule of the strategy's sketch that accepts (source, target); none when the
/// two states have the same index, since a state is never a subgoal of itself.
template<typename Tag>
std::optional<RuleView>
find_compatible_rule(SketchGoalStrategy<Tag>& strategy, const dremo::planning::StateView<Tag>& source, const dremo::planning::StateView<Tag>& target)
{
    if (source.get_index() == target.get_index())
        return std::nullopt;
    dl::PairContext<Tag> context(source, target, strategy.get_builder(), strategy.get_denotation_repository());
    context.set_source_values(&strategy.get_source_values(source));
    return first_compatible_rule(strategy.get_sketch(), context);
}

template<typename Tag>
bool SketchGoalStrategy<Tag>::test_dynamic_goal(const dremo::planning::StateView<Tag>& source, const dremo::planning::StateView<Tag>& target)
{
    return find_compatible_rule(*this, source, target).has_value();
}

extern template class SketchGoalStrategy<dremo::planning::GroundTag>;
extern template class SketchGoalStrategy<dremo::planning::LiftedTag>;

}
