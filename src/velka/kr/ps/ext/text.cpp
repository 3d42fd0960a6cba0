/*
 * Renders extension module records as text in the module listing syntax, from single arguments,
 * registers, states and transitions up to whole modules and programs. A shared FeatureNameTable is
 * threaded through condition, effect and rule printing so each feature gets one name across a
 * listing. A module listing first walks all of its rules to name every feature, then writes the
 * features section, then the transitions that use those names. Rule printing picks the lines to
 * emit by rule kind at compile time. DL constructors are printed through the formalism repository
 * that owns their predicate and object names.
 */
#include "velka/kr/ps/ext/text.hpp"

#include "velka/kr/dl/language/constructor_text.hpp"
#include "velka/kr/ps/common/listing.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <type_traits>

namespace velka::kr::ps::ext {

namespace {

namespace language = kr::dl::language;

/// Predicate and object names of the planning domain the constructor repository was made for.
struct FormalismNames
{
    // Held by reference, so a FormalismNames value must not outlive the repository;
    // constructor_text keeps it only for the length of one call.
    const quon::formalism::Repository& repository;

    // Turns an untyped predicate index back into the typed index for its kind; every kind other
    // than static_ and fluent is looked up as derived.
    std::string_view predicate_name(kr::dl::PredicateKind kind, std::uint32_t index) const
    {
        switch (kind)
        {
            case kr::dl::PredicateKind::static_: return repository.get(kr::dl::PredicateIndex<kr::dl::StaticTag> { index }).name;
            case kr::dl::PredicateKind::fluent: return repository.get(kr::dl::PredicateIndex<kr::dl::FluentTag> { index }).name;
            default: return repository.get(kr::dl::PredicateIndex<kr::dl::DerivedTag> { index }).name;
        }
    }

    std::string_view object_name(std::uint32_t index) const { return repository.get(kr::dl::ObjectIndex { index }).name; }
};

// Wraps a name in double quotes, e.g. on becomes "on"; the name's characters are not changed.
std::string quoted(std::string_view name) { return fmt::format("\"{}\"", name); }

// Reaches the DL repository through the view's own repository and erases the constructor's
// category into AnyDlConstructor, so concepts, roles, booleans and numericals print the same way;
// this throws whenever constructor_text does.
template<typename C, typename X>
std::string dl_text(const View<X>& owner, quon::Index<DlConstructor<C>> index)
{
    return constructor_text(*owner.get_repository().get_dl_repository(), AnyDlConstructor(index));
}

std::string state_name(const View<MemoryState>& state) { return quoted(get_data(state).name); }

// Prints the category keyword, the quoted name and the numeric identifier: an argument named "x"
// with identifier 2 prints as (<keyword> "x" 2).
template<typename X>
std::string argument_text(const View<Argument<X>>& argument)
{
    const auto& record = get_data(argument);
    return fmt::format("({} {} {})", CategoryTraits<X>::keyword, quoted(record.name), record.identifier.value);
}

/// Names the features of a rule's conditions and, for sketch rules, of its effects.
void register_rule_features(const View<RuleVariant>& rule, FeatureNameTable& names)
{
    // The texts are thrown away; the calls are made only so names records each feature. Conditions
    // go before effects, the same order rule_text prints them, so the numbers match the listing.
    visit_variant(rule,
                  [&]<typename R>(const View<R>& concrete)
                  {
                      for (const auto condition : get_data(concrete).conditions)
                          condition_text(sibling(concrete, condition), names);
                      if constexpr (std::is_same_v<R, SketchRule>)
                          for (const auto effect : get_data(concrete).effects)
                              effect_text(sibling(concrete, effect), names);
                  });
}

// Walks transitions and their rules in the order the listing prints them, so feature numbers
// follow their first appearance in the transitions section.
void register_module_features(const ModuleView& module, FeatureNameTable& names)
{
    for (const auto transition : get_data(module).memory_transitions)
        for (const auto rule : get_data(sibling(module, transition)).rules)
            register_rule_features(sibling(module, rule), names);
}

// Each call gets a fresh table, so the numbering of a rule printed on its own starts over and does
// not depend on earlier calls.
template<typename R>
std::string standalone(const View<R>& rule)
{
    FeatureNameTable names;
    return rule_text(rule, names, 0);
}

}

std::string constructor_text(const DlRepository& repository, AnyDlConstructor constructor)
{
    const auto& formalism = repository.get_formalism_repository();
    // An empty formalism pointer means no names can be found, so this fails with runtime_error
    // instead of printing unnamed constructors.
    if (!formalism)
        throw std::runtime_error("The constructor repository belongs to no planning domain, so its constructors have no names.");
    const FormalismNames names { *formalism };
    // framed_text puts each constructor in its own parentheses.
    return language::constructor_text<kr::dl::ConstructorFlavour<ExtFamilyTag>>(repository, names, constructor, language::framed_text);
}

std::string condition_text(const View<ConditionVariant>& condition, FeatureNameTable& names) { return ps::variant_item(condition, names); }
std::string effect_text(const View<EffectVariant>& effect, FeatureNameTable& names) { return ps::variant_item(effect, names); }

template<typename R>
std::string rule_text(const View<R>& rule, FeatureNameTable& names, int level)
{
    const auto& record = get_data(rule);
    std::vector<std::string> lines;
    // Every rule kind starts with its conditions section; the kind-specific lines follow.
    lines.push_back(ps::items_section(":conditions", rule, record.conditions, names));
    if constexpr (std::is_same_v<R, LoadRule>)
    {
        // A load rule names the concept it loads and the register that receives it; the register
        // is printed by its quoted name.
        lines.push_back(fmt::format("(:concept {})", dl_text(rule, record.load_concept)));
        lines.push_back(fmt::format("(:register {})", quoted(get_data(sibling(rule, record.reg)).name)));
    }
    else if constexpr (std::is_same_v<R, SketchRule>)
    {
        lines.push_back(ps::items_section(":effects", rule, record.effects, names));
    }
    else if constexpr (std::is_same_v<R, DoRule>)
    {
        // A do rule prints its action name quoted and the framed text of each argument
        // constructor, joined on one line.
        lines.push_back(fmt::format("(:action {})", quoted(record.action_name)));
        std::vector<std::string> items;
        for (const auto argument : record.arguments)
            items.push_back(dl_text(rule, argument));
        lines.push_back(fmt::format("(:arguments {})", join(items)));
    }
    else
    {
        // A non-empty callee_name takes priority; when it is empty the name is read from the
        // callee record through a sibling view.
        const auto& callee = record.callee_name.empty() ? get_data(sibling(rule, record.callee)).name : record.callee_name;
        lines.push_back(fmt::format("(:callee {})", quoted(callee)));
        std::vector<std::string> items;
        for (const auto& argument : record.arguments)
            items.push_back(argument.visit([&](auto index) { return dl_text(rule, index); }));
        lines.push_back(fmt::format("(:arguments {})", join(items)));
    }
    // The opening "(keyword" sits at level, each line one level deeper, and the closing
    // parenthesis at level with no final newline; callers add the newline.
    std::string out = ps::indent(level) + "(" + std::string(RuleTraits<R>::keyword) + "\n";
    for (const auto& line : lines)
        out += ps::indent(level + 1) + line + "\n";
    out += ps::indent(level) + ")";
    return out;
}

// The template is defined only in this file, so the four rule kinds are instantiated here for
// callers that use the header declaration.
template std::string rule_text<LoadRule>(const View<LoadRule>&, FeatureNameTable&, int);
template std::string rule_text<SketchRule>(const View<SketchRule>&, FeatureNameTable&, int);
template std::string rule_text<DoRule>(const View<DoRule>&, FeatureNameTable&, int);
template std::string rule_text<CallRule>(const View<CallRule>&, FeatureNameTable&, int);

std::string rule_text(const View<RuleVariant>& rule, FeatureNameTable& names, int level)
{
    return visit_variant(rule, [&](const auto& concrete) { return rule_text(concrete, names, level); });
}

std::string to_string(const View<Argument<ConceptTag>>& argument) { return argument_text(argument); }
std::string to_string(const View<Argument<RoleTag>>& argument) { return argument_text(argument); }
std::string to_string(const View<Argument<BooleanTag>>& argument) { return argument_text(argument); }
std::string to_string(const View<Argument<NumericalTag>>& argument) { return argument_text(argument); }

// Registers always print with the concept keyword, e.g. (concept "r" 0).
std::string to_string(const View<Register>& reg)
{
    const auto& record = get_data(reg);
    return fmt::format("(concept {} {})", quoted(record.name), record.identifier.value);
}

std::string to_string(const View<MemoryState>& state) { return state_name(state); }

// Prints the quoted source and target states, e.g. "s0" -> "s1".
std::string to_string(const View<MemoryTransition>& transition)
{
    const auto& record = get_data(transition);
    return fmt::format("{} -> {}", state_name(sibling(transition, record.source)), state_name(sibling(transition, record.target)));
}

std::string to_string(const View<ConditionVariant>& condition) { return ps::item_with_own_names<FeatureNameTable>(condition); }
std::string to_string(const View<EffectVariant>& effect) { return ps::item_with_own_names<FeatureNameTable>(effect); }

std::string to_string(const View<RuleVariant>& rule) { return standalone(rule); }
std::string to_string(const View<LoadRule>& rule) { return standalone(rule); }
std::string to_string(const View<SketchRule>& rule) { return standalone(rule); }
std::string to_string(const View<DoRule>& rule) { return standalone(rule); }
std::string to_string(const View<CallRule>& rule) { return standalone(rule); }

std::string to_string(const ModuleView& module)
{
    FeatureNameTable names;
    // Names must be complete before the features section is written, because that section comes
    // before the transitions whose rules use the features.
    register_module_features(module, names);
    const auto& record = get_data(module);
    std::string out = fmt::format("(module {}\n", quoted(record.name));
    out += ps::indent(1) + "(:arguments\n";
    // Appends each argument at indent 2, grouped by category in the order concept, role, boolean,
    // numerical.
    const auto arguments = [&](const auto& list)
    {
        for (const auto argument : list)
            out += ps::indent(2) + argument_text(sibling(module, argument)) + "\n";
    };
    arguments(record.concept_arguments);
    arguments(record.role_arguments);
    arguments(record.boolean_arguments);
    arguments(record.numerical_arguments);
    out += ps::indent(1) + ")\n";
    out += ps::indent(1) + "(:registers\n";
    for (const auto reg : record.registers)
        out += ps::indent(2) + to_string(sibling(module, reg)) + "\n";
    out += ps::indent(1) + ")\n";
    out += ps::indent(1) + fmt::format("(:entry {})\n", state_name(sibling(module, record.entry_memory_state)));
    std::vector<std::string> states;
    for (const auto state : record.memory_states)
        states.push_back(state_name(sibling(module, state)));
    out += ps::indent(1) + fmt::format("(:memory {})\n", join(states));
    out += ps::indent(1) + "(:features\n";
    // Each feature line is filled with the framed text of the constructor stored in the feature's
    // record.
    ps::write_feature_lines(out, module, names, 2, [](const auto& concrete) { return dl_text(concrete, get_data(concrete).feature); });
    out += ps::indent(1) + ")\n";
    out += ps::indent(1) + "(:transitions\n";
    for (const auto index : record.memory_transitions)
    {
        const auto transition = sibling(module, index);
        const auto& data = get_data(transition);
        // Each transition opens with its quoted source and target at indent 2; its rules follow at
        // level 3, each ended with a newline because rule_text adds none.
        out += ps::indent(2)
               + fmt::format("({} {}\n", state_name(sibling(module, data.source)), state_name(sibling(module, data.target)));
        for (const auto rule : data.rules)
            out += rule_text(sibling(module, rule), names, 3) + "\n";
        out += ps::indent(2) + ")\n";
    }
    out += ps::indent(1) + ")\n";
    out += ")\n";
    return out;
}

std::string to_string(const ModuleProgramView& program)
{
    const auto& record = get_data(program);
    std::string out = "(program\n";
    out += ps::indent(1) + fmt::format("(:entry {})\n", quoted(get_data(sibling(program, record.entry_module)).name));
    for (const auto module : record.modules)
        out += ps::indent(1) + to_string(sibling(program, module));
    out += ")\n";
    return out;
}

}
