#include "velka/kr/ps/base/text.hpp"

#include "velka/kr/dl/semantics/constructor_views.hpp"
#include "velka/kr/ps/base/accessors.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace velka::kr::ps {

namespace {

std::string join(const std::vector<std::string>& items)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i)
    {
        if (i)
            text += ' ';
        text += items[i];
    }
    return text;
}

template<typename X>
std::string test_text(const View<X>& test, FeatureNames& names)
{
    return fmt::format("({} {})", test_keyword<X>(), names.template get_name<typename TestOf<X>::feature_kind>(get_data(test).feature));
}

template<typename X>
std::string variant_item(const View<X>& concrete_variant, FeatureNames& names)
{
    return visit_variant(concrete_variant, [&](const auto& test) { return test_text(test, names); });
}

}

template<typename FK>
std::string FeatureNames::get_name(quon::Index<FeatureOf<FK>> feature)
{
    auto& list = const_cast<std::vector<quon::Index<FeatureOf<FK>>>&>(get_features<FK>());
    auto it = std::find(list.begin(), list.end(), feature);
    const auto position = it - list.begin();
    if (it == list.end())
        list.push_back(feature);
    return fmt::format("{}_{}", FeatureKindTraits<FK>::name_prefix, position);
}

template<typename FK>
const std::vector<quon::Index<FeatureOf<FK>>>& FeatureNames::get_features() const
{
    if constexpr (std::is_same_v<FK, dl::BooleanFeature>)
        return m_boolean;
    else
        return m_numerical;
}

std::string indent(int level) { return std::string(4 * std::size_t(std::max(level, 0)), ' '); }

template<typename FK>
std::string constructor_text(const View<ConcreteFeatureOf<FK>>& feature)
{
    const auto& dl_repository = *feature.get_repository().get_dl_repository();
    return kr::dl::semantics::constructor_text(dl_repository, kr::dl::semantics::AnyRecord(get_data(feature).feature), kr::dl::language::framed_text);
}

template<typename FK>
std::string feature_text(const View<ConcreteFeatureOf<FK>>& feature, const std::string& name)
{
    const auto& record = get_data(feature);
    return fmt::format("({} {} \"{}\" \"{}\" {})", FeatureKindTraits<FK>::keyword, name, record.symbol, record.description, constructor_text<FK>(feature));
}

template<typename FK>
std::string to_string(const View<FeatureOf<FK>>& feature)
{
    return feature_text<FK>(get_variant(feature), fmt::format("{}_{}", FeatureKindTraits<FK>::name_prefix, feature.get_index().value));
}

template<typename FK>
std::string to_string(const View<ConcreteFeatureOf<FK>>& feature)
{
    return feature_text<FK>(feature, fmt::format("f_{}", feature.get_index().value));
}

std::string to_string(const View<ConcreteConditionVariantRecord>& condition)
{
    FeatureNames names;
    return variant_item(condition, names);
}

std::string to_string(const View<ConcreteEffectVariantRecord>& effect)
{
    FeatureNames names;
    return variant_item(effect, names);
}

std::string condition_text(const View<ConditionVariantRecord>& condition, FeatureNames& names) { return variant_item(get_variant(condition), names); }

std::string effect_text(const View<EffectVariantRecord>& effect, FeatureNames& names) { return variant_item(get_variant(effect), names); }

std::string to_string(const View<ConditionVariantRecord>& condition)
{
    FeatureNames names;
    return condition_text(condition, names);
}

std::string to_string(const View<EffectVariantRecord>& effect)
{
    FeatureNames names;
    return effect_text(effect, names);
}

std::string rule_text(const RuleView& rule, FeatureNames& names, int level)
{
    const auto& record = get_data(rule);
    std::vector<std::string> conditions;
    for (const auto condition : record.conditions)
        conditions.push_back(condition_text(sibling(rule, condition), names));
    std::vector<std::string> effects;
    for (const auto effect : record.effects)
        effects.push_back(effect_text(sibling(rule, effect), names));
    return fmt::format("{0}(\n{1}(:conditions {2})\n{1}(:effects {3})\n{0})", indent(level), indent(level + 1), join(conditions), join(effects));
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
    for (const auto rule : get_data(sketch).rules)
        rules += rule_text(sibling(sketch, rule), names, 2) + "\n";
    std::string text = "(sketch\n" + indent(1) + "(:features\n";
    const auto add_features = [&]<typename FK>()
    {
        const auto& features = names.get_features<FK>();
        for (std::size_t i = 0; i < features.size(); ++i)
            text += indent(2) + feature_text<FK>(get_variant(sibling(sketch, features[i])), fmt::format("{}_{}", FeatureKindTraits<FK>::name_prefix, i)) + "\n";
    };
    add_features.template operator()<dl::BooleanFeature>();
    add_features.template operator()<dl::NumericalFeature>();
    return text + indent(1) + ")\n" + indent(1) + "(:rules\n" + rules + indent(1) + ")\n)\n";
}

#define VELKA_PS_FEATURE_TEXT(FK)                                                                          \
    template std::string FeatureNames::get_name<FK>(quon::Index<FeatureOf<FK>>);                         \
    template const std::vector<quon::Index<FeatureOf<FK>>>& FeatureNames::get_features<FK>() const;       \
    template std::string constructor_text<FK>(const View<ConcreteFeatureOf<FK>>&);                        \
    template std::string feature_text<FK>(const View<ConcreteFeatureOf<FK>>&, const std::string&);        \
    template std::string to_string<FK>(const View<FeatureOf<FK>>&);                                       \
    template std::string to_string<FK>(const View<ConcreteFeatureOf<FK>>&);

VELKA_PS_FEATURE_TEXT(dl::BooleanFeature)
VELKA_PS_FEATURE_TEXT(dl::NumericalFeature)

#undef VELKA_PS_FEATURE_TEXT


}
