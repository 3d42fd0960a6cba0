/*
 * Renders features, conditions, effects, rules and whole sketches as text. Each standalone
 * to_string starts a fresh FeatureNames, so names begin again at b_0 and n_0. rule_text and
 * condition_text instead share the caller's names, so one listing keeps its numbering throughout.
 * The sketch listing renders its rules first, then writes the features those rules named, and
 * places the rules after them.
 */
#include "velka/kr/ps/base/text.hpp"

#include "velka/kr/dl/semantics/constructor_views.hpp"
#include "velka/kr/ps/base/accessors.hpp"
#include "velka/kr/ps/common/listing.hpp"

#include <fmt/format.h>

namespace velka::kr::ps {

template<typename FK>
std::string constructor_text(const View<ConcreteFeatureOf<FK>>& feature)
{
    // The constructor record lives in the DL repository the sketch repository holds, not in the
    // sketch repository itself; the pointer is never null because the repository's constructor
    // rejects a null one.
    const auto& dl_repository = *feature.get_repository().get_dl_repository();
    return kr::dl::semantics::constructor_text(dl_repository, kr::dl::semantics::AnyRecord(get_data(feature).feature), kr::dl::language::framed_text);
}

template<typename FK>
std::string feature_text(const View<ConcreteFeatureOf<FK>>& feature, const std::string& name)
{
    return feature_line<FK>(feature, name, [](const auto& concrete) { return constructor_text<FK>(concrete); });
}

template<typename FK>
std::string to_string(const View<FeatureOf<FK>>& feature)
{
    // A feature variant is named by its kind's prefix and its own index, so the boolean feature at
    // index 3 prints as b_3, followed by the line of the concrete feature it holds.
    return feature_text<FK>(get_variant(feature), fmt::format("{}_{}", FeatureKindTraits<FK>::name_prefix, feature.get_index().value));
}

template<typename FK>
std::string to_string(const View<ConcreteFeatureOf<FK>>& feature)
{
    // A concrete feature uses its own record index instead, e.g. index 5 gives f_5.
    return feature_text<FK>(feature, fmt::format("f_{}", feature.get_index().value));
}

// Each call gets fresh names, so the one feature tested prints as b_0 or n_0.
std::string to_string(const View<ConcreteConditionVariantRecord>& condition) { return item_with_own_names<FeatureNames>(condition); }
std::string to_string(const View<ConcreteEffectVariantRecord>& effect) { return item_with_own_names<FeatureNames>(effect); }

std::string condition_text(const View<ConditionVariantRecord>& condition, FeatureNames& names) { return variant_item(condition, names); }
std::string effect_text(const View<EffectVariantRecord>& effect, FeatureNames& names) { return variant_item(effect, names); }

std::string to_string(const View<ConditionVariantRecord>& condition) { return item_with_own_names<FeatureNames>(condition); }
std::string to_string(const View<EffectVariantRecord>& effect) { return item_with_own_names<FeatureNames>(effect); }

std::string rule_text(const RuleView& rule, FeatureNames& names, int level)
{
    const auto& record = get_data(rule);
    // Conditions are formatted before effects, so a feature first used in a condition takes the
    // lower name.
    const auto conditions = items_section(":conditions", rule, record.conditions, names);
    const auto effects = items_section(":effects", rule, record.effects, names);
    // With level 2, the parentheses get indent(2) and both sections get indent(3); no newline
    // follows the closing parenthesis.
    return fmt::format("{0}(\n{1}{2}\n{1}{3}\n{0})", indent(level), indent(level + 1), conditions, effects);
}

std::string to_string(const RuleView& rule)
{
    FeatureNames names;
    return rule_text(rule, names, 0);
}

std::string to_string(const SketchView& sketch)
{
    FeatureNames names;
    std::string rules;
    // Rules are rendered before the features section so that names already holds every feature
    // they use, numbered in order of first use.
    for (const auto rule : get_data(sketch).rules)
        rules += rule_text(sibling(sketch, rule), names, 2) + "\n";
    std::string text = "(sketch\n" + indent(1) + "(:features\n";
    // Only the features some rule names are written; a feature no condition or effect uses does
    // not appear in the listing.
    write_feature_lines(text, sketch, names, 2, [](const auto& concrete) { return constructor_text(concrete); });
    return text + indent(1) + ")\n" + indent(1) + "(:rules\n" + rules + indent(1) + ")\n)\n";
}

// Instantiates the four feature templates for one feature kind; it is expanded for the boolean and
// the numerical kind.
#define VELKA_PS_FEATURE_TEXT(FK)                                                                          \
    template std::string constructor_text<FK>(const View<ConcreteFeatureOf<FK>>&);                        \
    template std::string feature_text<FK>(const View<ConcreteFeatureOf<FK>>&, const std::string&);        \
    template std::string to_string<FK>(const View<FeatureOf<FK>>&);                                       \
    template std::string to_string<FK>(const View<ConcreteFeatureOf<FK>>&);

VELKA_PS_FEATURE_TEXT(dl::BooleanFeature)
VELKA_PS_FEATURE_TEXT(dl::NumericalFeature)

#undef VELKA_PS_FEATURE_TEXT

}
