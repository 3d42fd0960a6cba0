#pragma once
// Execution of the rules of modules over execution states whose frames hold views of the
// module repository: rule conditions and sketch-rule effects read from the records, load
// rules (internal moves), do rules, one-step sketch rules and call rules, each in a form
// that returns successors and leaves the context unchanged (for proofs) and a form that
// changes the context in place (for following one execution).
//
// Rules of the current module are always scanned the same way: its memory transitions in
// stored order whose source is the current memory state (indices compared), and within
// each its rule variants in stored order. An empty variant met by a scan raises
// "variant::apply: no value".
#include "dremo/planning/search_nodes.hpp"
#include "velka/datasets/state_graph_labels.hpp"
#include "velka/kr/ps/ext/execution/call_frames.hpp"
#include "velka/kr/ps/ext/execution/feature_evaluation.hpp"
#include "velka/kr/ps/ext/repository.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

using MemoryStateView = View<MemoryState>;
using RuleVariantView = View<RuleVariant>;
using LoadRuleView = View<LoadRule>;
using SketchRuleView = View<SketchRule>;
using DoRuleView = View<DoRule>;
using CallRuleView = View<CallRule>;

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

template<typename I>
struct index_category;
template<typename C>
struct index_category<ExtConstructorIndex<C>>
{
    using type = C;
};

template<typename T, typename... Ts>
constexpr std::size_t position_in(quon::TypeList<Ts...>) noexcept
{
    std::size_t position = 0;
    bool found = false;
    ((found || (std::is_same_v<T, Ts> ? (found = true) : (++position, false))), ...);
    return position;
}
}

/// The module's entry memory state.
inline MemoryStateView get_entry_memory_state(const ModuleView& module) { return sibling(module, get_data(module).entry_memory_state); }

/// An execution state whose module, memory states and rules are views of one module
/// repository, which it keeps alive.
template<typename Tag>
class EvaluationContext : public BasicEvaluationContext<Tag, ModuleView, MemoryStateView>
{
    using Base = BasicEvaluationContext<Tag, ModuleView, MemoryStateView>;

public:
    /// `module` at its entry memory state; a null `repository` is taken from the module.
    EvaluationContext(typename Base::State state,
                      const ModuleView& module,
                      kr::dl::semantics::Builder& builder,
                      kr::dl::semantics::DenotationRepository& denotation_repository,
                      ArgumentBindings arguments,
                      std::vector<ModuleView> modules,
                      RepositoryPtr repository = nullptr) :
        Base(std::move(state), module, get_entry_memory_state(module), builder, denotation_repository, std::move(arguments), std::move(modules)),
        m_repository(repository ? std::move(repository) : module.get_handle())
    {
        if (!m_repository)
            throw std::invalid_argument("An execution state needs a module of a module repository.");
    }

    const RepositoryPtr& get_repository() const noexcept { return m_repository; }
    const ExtConstructorRepository& get_dl_repository() const noexcept { return *m_repository->get_dl_repository(); }

    /// Enters `callee` at its entry memory state; the caller resumes at `return_memory_state`.
    void push_call_frame(const ModuleView& callee, MemoryStateView return_memory_state, ArgumentBindings arguments)
    {
        Base::push_call_frame(callee, get_entry_memory_state(callee), std::move(return_memory_state), std::move(arguments));
    }

private:
    RepositoryPtr m_repository;
};

// ---- Readers of rule records ------------------------------------------------------------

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

// ---- Conditions and effects ------------------------------------------------------------

/// Whether one condition holds in the DL evaluation context.
template<typename Tag>
bool condition_holds(const View<ConditionVariant>& condition, const DlEvaluationContext<Tag>& dl_context)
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

/// Whether one effect holds for the move of the pair.
template<typename Tag>
bool effect_holds(const View<EffectVariant>& effect, const DlEvaluationContextPair<Tag>& pair)
{
    return visit_variant(get_variant(effect),
                         [&](auto concrete) -> bool
                         {
                             using X = detail::view_record_t<decltype(concrete)>;
                             constexpr auto kind = EffectKind(detail::position_in<X>(EffectKinds {}));
                             const auto feature = get_feature_constructor(sibling(concrete, get_data(concrete).feature));
                             return effect_holds(kind, *concrete.get_handle()->get_dl_repository(), feature, pair);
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

template<typename Tag>
bool sketch_rule_holds(const SketchRuleView& rule, const DlEvaluationContextPair<Tag>& pair)
{
    if (!rule_conditions_hold(rule, pair.source))
        return false;
    for (const auto effect : get_data(rule).effects)
        if (!effect_holds(sibling(rule, effect), pair))
            return false;
    return true;
}

template<typename Tag>
bool sketch_rule_accepts(const SketchRuleView& rule, const EvaluationContext<Tag>& context, const dremo::planning::StateView<Tag>& candidate_state)
{
    if (!leaves_current_memory_state(rule, context))
        return false;
    DlEvaluationContextPair<Tag> pair { context.make_dl_evaluation_context(), context.make_dl_evaluation_context(candidate_state) };
    return sketch_rule_holds(rule, pair);
}

/// The first sketch rule of the scan (its rule variant and the rule) that accepts the move to `candidate_state`.
template<typename Tag>
std::optional<std::pair<RuleVariantView, SketchRuleView>> first_accepting_rule(const EvaluationContext<Tag>& context,
                                                                                const dremo::planning::StateView<Tag>& candidate_state)
{
    std::optional<std::pair<RuleVariantView, SketchRuleView>> found;
    scan_rules(context,
               [&](const RuleVariantView& variant, auto rule) -> bool
               {
                   if constexpr (is_rule_v<SketchRule, decltype(rule)>)
                   {
                       if (sketch_rule_accepts(rule, context, candidate_state))
                       {
                           found.emplace(variant, rule);
                           return true;
                       }
                   }
                   return false;
               });
    return found;
}

template<typename Tag>
std::optional<RuleVariantView> first_accepting_rule_variant(const EvaluationContext<Tag>& context, const dremo::planning::StateView<Tag>& candidate_state)
{
    if (auto found = first_accepting_rule(context, candidate_state))
        return found->first;
    return std::nullopt;
}

template<typename Tag>
std::optional<SketchRuleView> first_accepting_sketch_rule(const EvaluationContext<Tag>& context, const dremo::planning::StateView<Tag>& candidate_state)
{
    if (auto found = first_accepting_rule(context, candidate_state))
        return found->second;
    return std::nullopt;
}

/// The first labeled successor whose state the sketch rule accepts, copied.
template<typename Tag>
std::optional<dremo::planning::LabeledNode<Tag>>
first_accepting_successor(const SketchRuleView& rule, const EvaluationContext<Tag>& context, const std::vector<dremo::planning::LabeledNode<Tag>>& labeled_nodes)
{
    for (const auto& labeled_node : labeled_nodes)
        if (sketch_rule_accepts(rule, context, labeled_node.get_node().get_state()))
            return labeled_node;
    return std::nullopt;
}

// ---- Step records ----------------------------------------------------------------------

/// The outcome of proving or following a module program.
enum class ModuleProgramProofStatus : std::int32_t
{
    SUCCESS = 0,
    FAILURE = 1,
    OUT_OF_TIME = 2,
    OUT_OF_STATES = 3,
};

enum class ModuleProgramStepStatus : std::int32_t
{
    ADVANCED = 0,
    RETURNED = 1,
    DEAD_END = 2,
    OUT_OF_TIME = 3,
    OUT_OF_STATES = 4,
};

/// The proof status a step outcome stands for when execution cannot go on past it;
/// nullopt for ADVANCED and RETURNED.
constexpr std::optional<ModuleProgramProofStatus> stopping_proof_status(ModuleProgramStepStatus status) noexcept
{
    switch (status)
    {
        case ModuleProgramStepStatus::DEAD_END: return ModuleProgramProofStatus::FAILURE;
        case ModuleProgramStepStatus::OUT_OF_TIME: return ModuleProgramProofStatus::OUT_OF_TIME;
        case ModuleProgramStepStatus::OUT_OF_STATES: return ModuleProgramProofStatus::OUT_OF_STATES;
        default: return std::nullopt;
    }
}

template<typename Tag>
struct ModuleProgramStepSuccessor
{
    ModuleProgramStepStatus status;
    EvaluationContext<Tag> context;
    std::optional<velka::datasets::StateGraphEdgeLabel> state_transition {};
    std::optional<RuleVariantView> rule {};
    std::vector<dremo::planning::LabeledNode<Tag>> labeled_nodes {};
};

template<typename Tag>
struct ModuleProgramStepResult
{
    ModuleProgramStepStatus status;
    std::optional<velka::datasets::StateGraphEdgeLabel> state_transition {};
    std::optional<RuleVariantView> rule {};
    std::vector<dremo::planning::LabeledNode<Tag>> labeled_nodes {};
};

enum class RuleAnswer : std::uint8_t
{
    APPLIED,
    NOT_APPLICABLE,
    EMPTY_CONCEPT,
    NO_MATCHING_ACTION,
    CALL_FAILED,
};

namespace detail {
inline std::optional<std::uint32_t> lowest_object(const kr::dl::semantics::DenotationView<ConceptTag>& denotation)
{
    const auto bits = denotation.get_repository().get_concept_denotation_bits(denotation.get_index());
    const auto first = bits.find_first();
    if (first >= bits.n)
        return std::nullopt;
    return first;
}

/// The successor of a rule that moved the planning state to `node`'s state.
template<typename Tag>
ModuleProgramStepSuccessor<Tag> advanced_by(const EvaluationContext<Tag>& context,
                                            const MemoryStateView& target,
                                            const RuleVariantView& rule_variant,
                                            const dremo::planning::LabeledNode<Tag>& labeled_node)
{
    auto successor_context = context;
    successor_context.set_state(labeled_node.get_node().get_state());
    successor_context.set_memory_state(target);
    const double cost = labeled_node.get_node().get_state().get_index() == context.get_state().get_index() ? 0.0 : 1.0;
    return { ModuleProgramStepStatus::ADVANCED,
             std::move(successor_context),
             velka::datasets::StateGraphEdgeLabel { labeled_node.get_label(), cost },
             rule_variant,
             { labeled_node } };
}

/// The successor when the current module ends: its caller resumes, or the execution is a dead end.
template<typename Tag>
ModuleProgramStepSuccessor<Tag> module_ended(const EvaluationContext<Tag>& context)
{
    auto copy = context;
    const bool returned = copy.pop_call_frame();
    return { returned ? ModuleProgramStepStatus::RETURNED : ModuleProgramStepStatus::DEAD_END, std::move(copy) };
}
}

// ---- Load rules --------------------------------------------------------------------------

template<typename Tag>
void execute_load_rule(const LoadRuleView& rule, const EvaluationContext<Tag>& context, std::vector<ModuleProgramStepSuccessor<Tag>>& successors)
{
    if (!leaves_current_memory_state(rule, context) || !rule_conditions_hold(rule, context))
        return;
    const auto& data = get_data(rule);
    const auto object = detail::lowest_object(evaluate_concept_in_context(context, context.get_dl_repository(), data.load_concept));
    if (!object)
    {
        successors.push_back({ ModuleProgramStepStatus::DEAD_END, context });
        return;
    }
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
                   return answer != RuleAnswer::NOT_APPLICABLE;
               });
    return answer;
}

// ---- Do rules ----------------------------------------------------------------------------

/// Whether the ground action is of the rule's schema and its objects lie in the argument
/// denotations, position by position.
inline bool do_rule_matches_action(const DoRuleView& rule,
                                   const dremo::planning::GroundActionView& action,
                                   const std::vector<kr::dl::semantics::DenotationView<ConceptTag>>& argument_denotations)
{
    const auto& repository = action.get_repository();
    const auto& ground_action = repository.get(action.get_index());
    const auto [binding_owner, row] = repository.get_binding_with_owner(ground_action.action, ground_action.binding);
    const auto& schema = binding_owner.get(ground_action.action);
    if (schema.name != get_data(rule).action_name)
        return false;
    const auto arity = std::min<std::size_t>(schema.parameters.size(), row.size());
    if (arity != argument_denotations.size())
        return false;
    for (std::size_t i = 0; i < arity; ++i)
    {
        const auto& denotation = argument_denotations[i];
        const auto bits = denotation.get_repository().get_concept_denotation_bits(denotation.get_index());
        if (row[i] >= bits.n || !bits.test(row[i]))
            return false;
    }
    return true;
}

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

// ---- One-step sketch rules -----------------------------------------------------------------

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

// ---- Call rules ----------------------------------------------------------------------------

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
