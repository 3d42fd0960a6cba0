#pragma once

// Feature values and the condition and effect tests over DL evaluation contexts, for
// the rules of modules: a feature is named here by its DL constructor (a concept, a
// boolean or a numerical of the extension-flavour repository); the rules' records map
// their conditions and effects onto these kinds and constructors.

#include "velka/kr/ps/ext/execution/call_frames.hpp"
#include "velka/kr/ps/ext/execution/evaluate.hpp"
#include "velka/kr/ps/ext/execution/feature_tests.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velka::kr::ps::ext {

/// The constructor of a concept, boolean or numerical feature (alternatives 0, 1, 2).
using FeatureConstructor = std::variant<ExtConstructorIndex<ConceptTag>, ExtConstructorIndex<BooleanTag>, ExtConstructorIndex<NumericalTag>>;

/// The two evaluation contexts of one transition test: at the execution state's own
/// planning state and at the candidate state, with the same registers and bindings.
template<typename Tag>
struct DlEvaluationContextPair
{
    DlEvaluationContext<Tag> source;
    DlEvaluationContext<Tag> target;
};

/// The pair for a move of `context` to `candidate`.
template<typename Tag, typename Module, typename MemoryState>
DlEvaluationContextPair<Tag> make_dl_evaluation_context_pair(const BasicEvaluationContext<Tag, Module, MemoryState>& context,
                                                             dremo::planning::StateView<Tag> candidate)
{
    return { context.make_dl_evaluation_context(), context.make_dl_evaluation_context(std::move(candidate)) };
}

/// Evaluates a constructor at the execution state's own planning state with its frame's
/// registers and bindings, and interns it (the values of load and do rules and call
/// arguments).
template<typename C, typename Tag, typename Module, typename MemoryState>
kr::dl::semantics::DenotationView<C>
evaluate_in_context(const BasicEvaluationContext<Tag, Module, MemoryState>& context, const ExtConstructorRepository& repository, ExtConstructorIndex<C> index)
{
    return evaluate_and_intern<C>(repository, index, context.make_dl_evaluation_context());
}

/// evaluate_in_context for one category, under the name its callers use.
template<typename C>
struct EvaluateInContext
{
    template<typename Tag, typename Module, typename MemoryState>
    kr::dl::semantics::DenotationView<C>
    operator()(const BasicEvaluationContext<Tag, Module, MemoryState>& context, const ExtConstructorRepository& repository, ExtConstructorIndex<C> index) const
    {
        return evaluate_in_context<C>(context, repository, index);
    }
};
inline constexpr EvaluateInContext<ConceptTag> evaluate_concept_in_context {};
inline constexpr EvaluateInContext<RoleTag> evaluate_role_in_context {};
inline constexpr EvaluateInContext<BooleanTag> evaluate_boolean_in_context {};
inline constexpr EvaluateInContext<NumericalTag> evaluate_numerical_in_context {};

/// The feature's value: the number of objects of a concept, 0 or 1 for a boolean, the
/// number of a numerical. The denotation is interned in the context's repository.
template<typename Tag>
std::uint64_t evaluate_feature_value(const ExtConstructorRepository& repository, const FeatureConstructor& feature, const DlEvaluationContext<Tag>& context)
{
    switch (feature.index())
    {
        case 0: return evaluate_concept_count(repository, std::get<0>(feature), context);
        case 1: return evaluate_boolean_value(repository, std::get<1>(feature), context) ? 1 : 0;
        case 2: return evaluate_numerical_value(repository, std::get<2>(feature), context);
        default: throw std::runtime_error("variant::apply: no value");
    }
}

/// The feature values at one planning state, each evaluated (and interned) once: the
/// rules of a memory state test the same few features again and again.
template<typename Tag>
class FeatureValues
{
public:
    explicit FeatureValues(DlEvaluationContext<Tag> context) : m_context(std::move(context)) {}

    std::uint64_t get(const ExtConstructorRepository& repository, const FeatureConstructor& feature)
    {
        for (const auto& known : m_values)
            if (known.repository == &repository && known.feature == feature)
                return known.value;
        const auto value = evaluate_feature_value(repository, feature, m_context);
        m_values.push_back({ &repository, feature, value });
        return value;
    }

private:
    struct Known
    {
        const ExtConstructorRepository* repository;
        FeatureConstructor feature;
        std::uint64_t value;
    };

    DlEvaluationContext<Tag> m_context;
    // A module has few features, so a list beats a table.
    std::vector<Known> m_values;
};

/// The feature category a condition or effect kind tests: 0 concept, 1 boolean, 2 numerical.
constexpr std::size_t feature_category(ConditionKind kind) noexcept { return std::size_t(kind) / 2; }
constexpr std::size_t feature_category(EffectKind kind) noexcept { return std::size_t(kind) / 3; }

namespace detail {

inline void check_feature_category(std::size_t expected, const FeatureConstructor& feature)
{
    static constexpr const char* words[] = { "concept", "boolean", "numerical" };
    if (feature.valueless_by_exception())
        throw std::runtime_error("variant::apply: no value");
    if (feature.index() != expected)
        throw std::invalid_argument(std::string("The test needs a ") + words[expected] + " feature, not a " + words[feature.index()] + " feature.");
}

}

/// Whether the condition holds in the context's state.
template<typename Tag>
bool condition_holds(ConditionKind kind, const ExtConstructorRepository& repository, const FeatureConstructor& feature, const DlEvaluationContext<Tag>& context)
{
    detail::check_feature_category(feature_category(kind), feature);
    return condition_holds(kind, evaluate_feature_value(repository, feature, context));
}

/// The same, with the values known at the state.
template<typename Tag>
bool condition_holds(ConditionKind kind, const ExtConstructorRepository& repository, const FeatureConstructor& feature, FeatureValues<Tag>& values)
{
    detail::check_feature_category(feature_category(kind), feature);
    return condition_holds(kind, values.get(repository, feature));
}

/// Whether the effect holds for the move from `pair.source` to `pair.target`; the
/// feature is evaluated at the target first, and at the source only when the effect
/// compares the two.
template<typename Tag>
bool effect_holds(EffectKind kind, const ExtConstructorRepository& repository, const FeatureConstructor& feature, const DlEvaluationContextPair<Tag>& pair)
{
    detail::check_feature_category(feature_category(kind), feature);
    const auto target = evaluate_feature_value(repository, feature, pair.target);
    const auto source = effect_reads_source(kind) ? evaluate_feature_value(repository, feature, pair.source) : 0;
    return effect_holds(kind, source, target);
}

/// The same, with the values known at the source and the target.
template<typename Tag>
bool effect_holds(EffectKind kind, const ExtConstructorRepository& repository, const FeatureConstructor& feature, FeatureValues<Tag>& source, FeatureValues<Tag>& target)
{
    detail::check_feature_category(feature_category(kind), feature);
    const auto target_value = target.get(repository, feature);
    const auto source_value = effect_reads_source(kind) ? source.get(repository, feature) : 0;
    return effect_holds(kind, source_value, target_value);
}

}
