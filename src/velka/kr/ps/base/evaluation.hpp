#pragma once

// Feature values, condition and effect tests, the rule test, the first compatible rule
// and the sketch goal strategy.
//
// A boolean feature's value is a bool, a numerical feature's an unsigned 32-bit number in
// which 0xFFFFFFFF stands for an unreachable distance; numerical values compare unsigned,
// so that value is the largest. Every top-level value is interned in the context's
// denotation repository. Effects evaluate the target first, then the source.

#include "common/flat_hash.hpp"
#include "dremo/planning/search/goal_strategy.hpp"
#include "velka/kr/dl/semantics/evaluate.hpp"
#include "velka/kr/dl/semantics/uncovered_rows.hpp"
#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/base/repository.hpp"

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <type_traits>
#include <utility>

namespace velka::kr::ps::dl {

template<typename Tag>
using StateContext = kr::dl::semantics::EvaluationContext<BaseFamilyTag, Tag>;

/// Feature values by state and feature, for the states of one state repository at a time:
/// another repository (told apart by its process-unique number) or a truncation of this one,
/// which may give forgotten numbers to new states, empties the cache. A sketch sub-search
/// tests every state it generates against one root, and a proof meets the same states in
/// many sub-searches: without the cache, DL evaluation takes nearly all of their time.
template<typename Tag>
class FeatureValueCache
{
public:
    template<typename FK, typename Evaluate>
    std::uint32_t get_or_evaluate(const dremo::planning::StateView<Tag>& state, std::uint32_t feature, Evaluate&& evaluate)
    {
        const auto& repository = *state.get_state_repository();
        const std::pair<std::uint32_t, std::uint64_t> states { repository.get_unique_number(), repository.get_truncations() };
        if (states != m_states)
        {
            for (auto& values : m_values)
                values.clear();
            m_states = states;
        }
        auto& values = m_values[std::is_same_v<FK, BooleanFeature> ? 0 : 1];
        const auto key = (std::uint64_t(state.get_index().value) << 32) | feature;
        if (const auto it = values.find(key); it != values.end())
            return it->second;
        const auto value = static_cast<std::uint32_t>(evaluate());
        values.emplace(key, value);
        return value;
    }

private:
    std::optional<std::pair<std::uint32_t, std::uint64_t>> m_states;
    std::array<gtl::flat_hash_map<std::uint64_t, std::uint32_t>, 2> m_values;
};

/// The value of a concrete feature in one state, interned in `denotations`.
template<typename FK, typename R, typename Tag>
typename FeatureKindTraits<FK>::value_type evaluate_concrete_feature(const quon::View<quon::Index<ConcreteFeatureOf<FK>>, R>& view,
                                                                    const dremo::planning::StateView<Tag>& state,
                                                                    kr::dl::semantics::Builder& builder,
                                                                    kr::dl::semantics::DenotationRepository& denotations)
{
    return kr::dl::semantics::evaluate_and_intern(get_constructor<FK>(view), state, builder, denotations).get_data().value;
}

/// The value of a concrete feature in one state.
template<typename FK, typename R, typename Tag>
typename FeatureKindTraits<FK>::value_type evaluate_concrete_feature(const quon::View<quon::Index<ConcreteFeatureOf<FK>>, R>& view,
                                                                    const StateContext<Tag>& context)
{
    return evaluate_concrete_feature<FK>(view, context.get_state(), context.get_builder(), context.get_denotation_repository());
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

/// The value of a feature in one state of a pair, through the pair's cache when it has one.
template<typename FK, typename R, typename Tag>
typename FeatureKindTraits<FK>::value_type evaluate_feature(const quon::View<quon::Index<FeatureOf<FK>>, R>& view,
                                                            const dremo::planning::StateView<Tag>& state,
                                                            kr::dl::semantics::Builder& builder,
                                                            kr::dl::semantics::DenotationRepository& denotations,
                                                            FeatureValueCache<Tag>* cache)
{
    const auto evaluate = [&] { return evaluate_concrete_feature<FK>(get_variant(view), state, builder, denotations); };
    if (!cache)
        return evaluate();
    const auto value = cache->template get_or_evaluate<FK>(state, view.get_index().value, evaluate);
    return static_cast<typename FeatureKindTraits<FK>::value_type>(value);
}

/// A source and a target state sharing one builder and one denotation repository, and
/// optionally a cache of feature values. Conditions are tested on the source, effects on
/// the target against the source.
template<typename F, typename Tag>
class EvaluationContext
{
public:
    using State = dremo::planning::StateView<Tag>;
    static constexpr bool is_rule_pair = true;

    EvaluationContext(State source_state,
                      State target_state,
                      kr::dl::semantics::Builder& builder,
                      kr::dl::semantics::DenotationRepository& denotations,
                      FeatureValueCache<Tag>* cache = nullptr) :
        m_source(std::move(source_state), builder, denotations),
        m_target(std::move(target_state), builder, denotations),
        m_cache(cache)
    {
    }

    const StateContext<Tag>& get_source() const noexcept { return m_source; }
    const StateContext<Tag>& get_target() const noexcept { return m_target; }
    const State& get_source_state() const noexcept { return m_source.get_state(); }
    const State& get_target_state() const noexcept { return m_target.get_state(); }
    FeatureValueCache<Tag>* get_cache() const noexcept { return m_cache; }

    /// The value of a feature in the source (or the target) state.
    template<typename FK, typename R>
    typename FeatureKindTraits<FK>::value_type value_of(const quon::View<quon::Index<FeatureOf<FK>>, R>& feature, bool in_target) const
    {
        const auto& side = in_target ? m_target : m_source;
        return evaluate_feature<FK>(feature, side.get_state(), side.get_builder(), side.get_denotation_repository(), m_cache);
    }

private:
    StateContext<Tag> m_source;
    StateContext<Tag> m_target;
    FeatureValueCache<Tag>* m_cache;
};

template<typename Tag>
using PairContext = EvaluationContext<BaseFamilyTag, Tag>;

/// The pair a sketch goal strategy tests: the same as a PairContext, but holding the two
/// states by reference, since it is made for every state a search generates and a copy of
/// a state view takes a share of its repository.
template<typename Tag>
class StatePair
{
public:
    using State = dremo::planning::StateView<Tag>;
    static constexpr bool is_rule_pair = true;

    StatePair(const State& source_state,
              const State& target_state,
              kr::dl::semantics::Builder& builder,
              kr::dl::semantics::DenotationRepository& denotations,
              FeatureValueCache<Tag>* cache) :
        m_source(source_state), m_target(target_state), m_builder(builder), m_denotations(denotations), m_cache(cache)
    {
    }

    template<typename FK, typename R>
    typename FeatureKindTraits<FK>::value_type value_of(const quon::View<quon::Index<FeatureOf<FK>>, R>& feature, bool in_target) const
    {
        return evaluate_feature<FK>(feature, in_target ? m_target : m_source, m_builder, m_denotations, m_cache);
    }

private:
    const State& m_source;
    const State& m_target;
    kr::dl::semantics::Builder& m_builder;
    kr::dl::semantics::DenotationRepository& m_denotations;
    FeatureValueCache<Tag>* m_cache;
};

/// A PairContext or a StatePair.
template<typename P>
concept RulePair = P::is_rule_pair;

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
template<typename X, typename R, RulePair P>
    requires std::is_same_v<typename TestOf<X>::family_tag, ConditionFamily>
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const P& context)
{
    using T = TestOf<X>;
    return condition_holds<typename T::kind>(context.template value_of<typename T::feature_kind>(get_test_feature(view), false));
}

/// The test of a concrete effect: the target is evaluated first, then (for the comparing
/// kinds) the source.
template<typename X, typename R, RulePair P>
    requires std::is_same_v<typename TestOf<X>::family_tag, EffectFamily>
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const P& context)
{
    using T = TestOf<X>;
    using K = typename T::kind;
    const auto feature = get_test_feature(view);
    const auto target = context.template value_of<typename T::feature_kind>(feature, true);
    if constexpr (compares_source<K>)
    {
        const auto source = context.template value_of<typename T::feature_kind>(feature, false);
        return effect_holds<K>(target, source);
    }
    else
        return effect_holds<K>(target, target);
}

/// The test of a concrete condition or effect variant: the test of the kind it holds.
template<typename X, typename R, RulePair P>
    requires(std::is_same_v<X, ConcreteConditionVariantRecord> || std::is_same_v<X, ConcreteEffectVariantRecord>)
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const P& context)
{
    return visit_variant(view, [&](const auto& alternative) { return is_compatible_with(alternative, context); });
}

/// The test of a condition or effect variant of kr.ps.base: its concrete variant's test.
template<typename X, typename R, RulePair P>
    requires(std::is_same_v<X, ConditionVariantRecord> || std::is_same_v<X, EffectVariantRecord>)
bool is_compatible_with(const quon::View<quon::Index<X>, R>& view, const P& context)
{
    return is_compatible_with(get_variant(view), context);
}

}

namespace velka::kr::ps::base {

/// Every condition (in order) holds in the source and every effect (in order) holds
/// between source and target; stops at the first that fails.
template<typename R, dl::RulePair P>
bool is_compatible_with(const quon::View<quon::Index<Rule>, R>& rule, const P& context)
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
template<typename R, dl::RulePair P>
std::optional<quon::View<quon::Index<Rule>, R>> first_compatible_rule(const quon::View<quon::Index<Sketch>, R>& sketch, const P& context)
{
    for (const auto rule : get_data(sketch).rules)
    {
        auto view = sibling(sketch, rule);
        if (is_compatible_with(view, context))
            return view;
    }
    return std::nullopt;
}

template<typename R, dl::RulePair P>
bool is_compatible_with(const quon::View<quon::Index<Sketch>, R>& sketch, const P& context)
{
    return first_compatible_rule(sketch, context).has_value();
}

namespace detail {

/// A condition or effect read once from the sketch's records: which feature it tests (the
/// feature's index, the key of the value cache, and the DL constructor of its concrete
/// feature), which states it reads and whether it holds for a pair of values.
struct CompiledTest
{
    bool numerical;
    bool reads_target;
    bool reads_source;
    std::uint32_t feature;
    std::uint32_t constructor;
    bool (*holds)(std::uint32_t target, std::uint32_t source);
    /// The strategy's shortcut evaluation of the feature, if its shape has one: an index
    /// into the strategy's shortcuts, or -1.
    std::int32_t shortcut = -1;
};

struct CompiledRule
{
    quon::Index<Rule> rule;
    std::vector<CompiledTest> tests;  // the conditions, then the effects, in order
};

template<typename X, typename R>
CompiledTest compile_test(const quon::View<quon::Index<X>, R>& view)
{
    using T = TestOf<X>;
    using FK = typename T::feature_kind;
    using K = typename T::kind;
    using V = typename FeatureKindTraits<FK>::value_type;
    constexpr bool is_effect = std::is_same_v<typename T::family_tag, EffectFamily>;
    const auto feature = get_test_feature(view);
    CompiledTest test {};
    test.numerical = std::is_same_v<FK, dl::NumericalFeature>;
    test.reads_target = is_effect;
    test.reads_source = !is_effect || dl::compares_source<K>;
    test.feature = feature.get_index().value;
    test.constructor = get_data(get_variant(feature)).feature.value;
    if constexpr (is_effect)
        test.holds = [](std::uint32_t target, std::uint32_t source) { return dl::effect_holds<K>(static_cast<V>(target), static_cast<V>(source)); };
    else
        test.holds = [](std::uint32_t, std::uint32_t source) { return dl::condition_holds<K>(static_cast<V>(source)); };
    return test;
}

/// The rules of a sketch with their tests; throws what reading the records throws.
std::vector<CompiledRule> compile_rules(const SketchView& sketch);

}

/// A sketch as a subgoal test: a target is a goal when some rule accepts (source, target).
/// Holds its own builder, denotation repository and feature value cache; the values it
/// interns and caches stay for its lifetime. A search tests every state it generates, so
/// the rules are read from the sketch's records once, into a plan that evaluates features
/// straight from the DL constructor repository. A feature of a shape with a shortcut (see
/// UncoveredRowsFeature) is evaluated by it for every state, without the cache: it costs
/// less than a look-up, and its value is not interned.
template<typename Tag>
class SketchGoalStrategy : public dremo::planning::GoalStrategy<Tag>
{
public:
    explicit SketchGoalStrategy(SketchView sketch) : m_sketch(std::move(sketch)), m_denotations(0) { m_denotations.clear(); }

    bool test_static_goal(const dremo::planning::Task<Tag>&) override { return true; }
    bool test_dynamic_goal(const dremo::planning::StateView<Tag>& source, const dremo::planning::StateView<Tag>& target) override;
    /// test_dynamic_goal from `source`: the source's feature values, and whether each rule's
    /// conditions hold there, are worked out once, when a rule first needs them.
    std::function<bool(const dremo::planning::StateView<Tag>&)> bind_source(const dremo::planning::StateView<Tag>& source) override;

    const SketchView& get_sketch() const noexcept { return m_sketch; }
    kr::dl::semantics::Builder& get_builder() noexcept { return m_builder; }
    kr::dl::semantics::DenotationRepository& get_denotation_repository() noexcept { return m_denotations; }
    dl::FeatureValueCache<Tag>& get_cache() noexcept { return m_cache; }

    /// The index of the first rule that accepts (source, target), evaluated with the plan;
    /// nullopt when none does, and when the sketch's records cannot be read into a plan
    /// (`uses_plan` tells which).
    std::optional<quon::Index<Rule>> first_accepting_rule(const dremo::planning::StateView<Tag>& source, const dremo::planning::StateView<Tag>& target);
    bool uses_plan();

private:
    std::uint32_t value_of(const detail::CompiledTest& test, const dremo::planning::StateView<Tag>& state);
    void find_shortcuts();

    SketchView m_sketch;
    kr::dl::semantics::Builder m_builder;
    kr::dl::semantics::DenotationRepository m_denotations;
    dl::FeatureValueCache<Tag> m_cache;
    std::optional<std::vector<detail::CompiledRule>> m_plan;
    std::vector<kr::dl::semantics::UncoveredRowsFeature> m_shortcuts;
    bool m_plan_tried = false;
};

/// The first rule of the strategy's sketch that accepts (source, target); none when the
/// two states have the same index, since a state is never a subgoal of itself.
template<typename Tag>
std::optional<RuleView>
find_compatible_rule(SketchGoalStrategy<Tag>& strategy, const dremo::planning::StateView<Tag>& source, const dremo::planning::StateView<Tag>& target)
{
    if (source.get_index() == target.get_index())
        return std::nullopt;
    if (strategy.uses_plan())
    {
        const auto rule = strategy.first_accepting_rule(source, target);
        if (!rule)
            return std::nullopt;
        return sibling(strategy.get_sketch(), *rule);
    }
    const dl::StatePair<Tag> context(source, target, strategy.get_builder(), strategy.get_denotation_repository(), &strategy.get_cache());
    return first_compatible_rule(strategy.get_sketch(), context);
}

template<typename Tag>
bool SketchGoalStrategy<Tag>::uses_plan()
{
    if (!m_plan_tried)
    {
        m_plan_tried = true;
        try
        {
            m_plan = detail::compile_rules(m_sketch);
        }
        catch (const std::exception&)
        {
            // A record that cannot be read fails the test that reads it, in its turn.
            m_plan.reset();
        }
        if (m_plan)
            find_shortcuts();
    }
    return m_plan.has_value();
}

template<typename Tag>
void SketchGoalStrategy<Tag>::find_shortcuts()
{
    namespace semantics = kr::dl::semantics;
    const auto* repository = m_sketch.get_repository().get_dl_repository().get();
    if (!repository)
        return;
    const auto& constructors = *repository;
    // One shortcut per feature constructor, shared by the tests that read it.
    std::vector<std::pair<std::pair<bool, std::uint32_t>, std::int32_t>> known;
    for (auto& rule : *m_plan)
        for (auto& test : rule.tests)
        {
            const std::pair<bool, std::uint32_t> key { test.numerical, test.constructor };
            const auto it = std::find_if(known.begin(), known.end(), [&](const auto& entry) { return entry.first == key; });
            if (it != known.end())
            {
                test.shortcut = it->second;
                continue;
            }
            auto shortcut = test.numerical
                                ? semantics::UncoveredRowsFeature::recognise(constructors, quon::Index<kr::dl::Constructor<BaseFamilyTag, kr::dl::NumericalTag>> { test.constructor })
                                : semantics::UncoveredRowsFeature::recognise(constructors, quon::Index<kr::dl::Constructor<BaseFamilyTag, kr::dl::BooleanTag>> { test.constructor });
            test.shortcut = -1;
            if (shortcut)
            {
                test.shortcut = static_cast<std::int32_t>(m_shortcuts.size());
                m_shortcuts.push_back(std::move(*shortcut));
            }
            known.emplace_back(key, test.shortcut);
        }
}

template<typename Tag>
std::uint32_t SketchGoalStrategy<Tag>::value_of(const detail::CompiledTest& test, const dremo::planning::StateView<Tag>& state)
{
    namespace semantics = kr::dl::semantics;
    const auto& constructors = *m_sketch.get_repository().get_dl_repository();
    if (test.shortcut >= 0)
    {
        semantics::check_same_planning_domain(constructors, state);
        if (const auto value = m_shortcuts[static_cast<std::size_t>(test.shortcut)].evaluate(constructors, state, m_builder))
            return *value;
    }
    const auto evaluate = [&]<typename C>(C) -> std::uint32_t {
        semantics::check_same_planning_domain(constructors, state);
        auto& scratch = m_builder.get_scratch();
        auto temporary = semantics::evaluate_tree<BaseFamilyTag, C>(constructors,
                                                                    quon::Index<kr::dl::Constructor<BaseFamilyTag, C>> { test.constructor },
                                                                    semantics::make_state_facts(state, scratch.predicate_positions, scratch.derived_atoms),
                                                                    m_builder,
                                                                    scratch);
        const auto [repository, index, inserted] = m_denotations.get_or_create(*temporary);
        return static_cast<std::uint32_t>(repository->get(semantics::DenotationIndex<C> { index }).value);
    };
    if (test.numerical)
        return m_cache.template get_or_evaluate<dl::NumericalFeature>(state, test.feature, [&] { return evaluate(kr::dl::NumericalTag {}); });
    return m_cache.template get_or_evaluate<dl::BooleanFeature>(state, test.feature, [&] { return evaluate(kr::dl::BooleanTag {}); });
}

template<typename Tag>
std::optional<quon::Index<Rule>> SketchGoalStrategy<Tag>::first_accepting_rule(const dremo::planning::StateView<Tag>& source,
                                                                               const dremo::planning::StateView<Tag>& target)
{
    if (!uses_plan())
        return std::nullopt;
    // A cleared sketch repository refuses its old views, as reading the records would.
    (void)get_data(m_sketch);
    for (const auto& rule : *m_plan)
    {
        bool accepted = true;
        for (const auto& test : rule.tests)
        {
            // Effects read the target first, then the source, as the record-based test does.
            const auto target_value = test.reads_target ? value_of(test, target) : 0;
            const auto source_value = test.reads_source ? value_of(test, source) : 0;
            if (!test.holds(target_value, source_value))
            {
                accepted = false;
                break;
            }
        }
        if (accepted)
            return rule.rule;
    }
    return std::nullopt;
}

template<typename Tag>
bool SketchGoalStrategy<Tag>::test_dynamic_goal(const dremo::planning::StateView<Tag>& source, const dremo::planning::StateView<Tag>& target)
{
    if (source.get_index() == target.get_index())
        return false;
    if (uses_plan())
        return first_accepting_rule(source, target).has_value();
    return find_compatible_rule(*this, source, target).has_value();
}

template<typename Tag>
std::function<bool(const dremo::planning::StateView<Tag>&)> SketchGoalStrategy<Tag>::bind_source(const dremo::planning::StateView<Tag>& source)
{
    if (!uses_plan())
        return dremo::planning::GoalStrategy<Tag>::bind_source(source);
    // Slots of the bound source's values, one per test of the plan, and per rule whether its
    // conditions hold there. Filled lazily, in the order the unbound test would evaluate, so
    // that the same tests are reached and raise the same errors.
    struct Bound
    {
        dremo::planning::StateView<Tag> source;
        std::uint64_t truncations;
        std::vector<std::uint32_t> first_slot;
        std::vector<std::uint32_t> first_effect;
        std::vector<std::uint8_t> conditions;  // 0: not yet known, 1: hold, 2: fail
        std::vector<std::uint32_t> values;
        std::vector<std::uint8_t> known;
    };
    auto bound = std::make_shared<Bound>(Bound { source, source.get_state_repository()->get_truncations(), {}, {}, {}, {}, {} });
    std::uint32_t slots = 0;
    for (const auto& rule : *m_plan)
    {
        bound->first_slot.push_back(slots);
        std::uint32_t effect = 0;
        while (effect < rule.tests.size() && !rule.tests[effect].reads_target)
            ++effect;
        bound->first_effect.push_back(effect);
        slots += static_cast<std::uint32_t>(rule.tests.size());
    }
    bound->conditions.assign(m_plan->size(), 0);
    bound->values.assign(slots, 0);
    bound->known.assign(slots, 0);

    return [this, bound](const dremo::planning::StateView<Tag>& target) -> bool
    {
        auto& b = *bound;
        // A truncated repository may have given the source's number to another state.
        if (b.source.get_state_repository()->get_truncations() != b.truncations)
            return test_dynamic_goal(b.source, target);
        if (b.source.get_index() == target.get_index())
            return false;
        (void)get_data(m_sketch);
        const auto source_value = [&](std::uint32_t slot, const detail::CompiledTest& test)
        {
            if (!b.known[slot])
            {
                b.values[slot] = value_of(test, b.source);
                b.known[slot] = 1;
            }
            return b.values[slot];
        };
        const auto& plan = *m_plan;
        for (std::size_t r = 0; r < plan.size(); ++r)
        {
            const auto& tests = plan[r].tests;
            const auto first = b.first_slot[r];
            const auto effects = b.first_effect[r];
            if (b.conditions[r] == 0)
            {
                bool hold = true;
                for (std::uint32_t t = 0; t < effects && hold; ++t)
                    hold = tests[t].holds(0, source_value(first + t, tests[t]));
                b.conditions[r] = hold ? 1 : 2;
            }
            if (b.conditions[r] == 2)
                continue;
            bool accepted = true;
            for (std::uint32_t t = effects; t < tests.size(); ++t)
            {
                const auto& test = tests[t];
                const auto target_value = test.reads_target ? value_of(test, target) : 0;
                const auto value = test.reads_source ? source_value(first + t, test) : 0;
                if (!test.holds(target_value, value))
                {
                    accepted = false;
                    break;
                }
            }
            if (accepted)
                return true;
        }
        return false;
    };
}

extern template class SketchGoalStrategy<dremo::planning::GroundTag>;
extern template class SketchGoalStrategy<dremo::planning::LiftedTag>;

}
