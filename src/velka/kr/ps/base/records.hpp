#pragma once

// Records of policy sketches. A sketch is a list of rules; a rule lists conditions on
// features in a source state and effects that relate the source to a target state.
// Features are DL constructors of the semantics flavour (booleans and numericals) with a
// symbol and a description; conditions and effects name the feature they test.
//
// The condition and effect kinds are one list each (ConditionKinds, EffectKinds) whose
// order is the tag order of their variants; text, parsing, evaluation and the Python
// classes are generated from these lists and the traits below.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/records.hpp"
#include "velka/kr/dl/tags.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace velka::kr {

/// Concrete sketch records whose features are DL constructors.
struct DlTag
{
};

}

namespace velka::kr::ps {

namespace dl {
struct BooleanFeature
{
};
struct NumericalFeature
{
};
struct Positive
{
};
struct Negative
{
};
struct EqualZero
{
};
struct GreaterZero
{
};
struct Unchanged
{
};
struct Increases
{
};
struct Decreases
{
};
}

template<typename F, typename FeatureKind>
struct Feature
{
};
template<typename F, typename D, typename FeatureKind>
struct ConcreteFeature
{
};
template<typename F>
struct ConditionVariant
{
};
template<typename F, typename D>
struct ConcreteConditionVariant
{
};
template<typename F, typename D, typename FeatureKind, typename Kind>
struct ConcreteCondition
{
};
template<typename F>
struct EffectVariant
{
};
template<typename F, typename D>
struct ConcreteEffectVariant
{
};
template<typename F, typename D, typename FeatureKind, typename Kind>
struct ConcreteEffect
{
};

namespace base {
struct Rule
{
};
struct Sketch
{
};
}

using Family = BaseFamilyTag;

template<typename FeatureKind>
using FeatureOf = Feature<Family, FeatureKind>;
template<typename FeatureKind>
using ConcreteFeatureOf = ConcreteFeature<Family, DlTag, FeatureKind>;
using BooleanFeatureRecord = FeatureOf<dl::BooleanFeature>;
using NumericalFeatureRecord = FeatureOf<dl::NumericalFeature>;
using ConcreteBooleanFeatureRecord = ConcreteFeatureOf<dl::BooleanFeature>;
using ConcreteNumericalFeatureRecord = ConcreteFeatureOf<dl::NumericalFeature>;
using ConditionVariantRecord = ConditionVariant<Family>;
using ConcreteConditionVariantRecord = ConcreteConditionVariant<Family, DlTag>;
using EffectVariantRecord = EffectVariant<Family>;
using ConcreteEffectVariantRecord = ConcreteEffectVariant<Family, DlTag>;
template<typename FeatureKind, typename Kind>
using ConditionOf = ConcreteCondition<Family, DlTag, FeatureKind, Kind>;
template<typename FeatureKind, typename Kind>
using EffectOf = ConcreteEffect<Family, DlTag, FeatureKind, Kind>;

/// The concrete conditions in tag order.
using ConditionKinds = quon::TypeList<ConditionOf<dl::BooleanFeature, dl::Positive>,
                                      ConditionOf<dl::BooleanFeature, dl::Negative>,
                                      ConditionOf<dl::NumericalFeature, dl::EqualZero>,
                                      ConditionOf<dl::NumericalFeature, dl::GreaterZero>>;

/// The concrete effects in tag order.
using EffectKinds = quon::TypeList<EffectOf<dl::BooleanFeature, dl::Positive>,
                                   EffectOf<dl::BooleanFeature, dl::Negative>,
                                   EffectOf<dl::BooleanFeature, dl::Unchanged>,
                                   EffectOf<dl::NumericalFeature, dl::Increases>,
                                   EffectOf<dl::NumericalFeature, dl::Decreases>,
                                   EffectOf<dl::NumericalFeature, dl::Unchanged>>;

/// The twenty record kinds of a sketch repository, in slot order.
using RecordKinds = quon::concat_t<quon::TypeList<BooleanFeatureRecord,
                                                  NumericalFeatureRecord,
                                                  ConcreteBooleanFeatureRecord,
                                                  ConcreteNumericalFeatureRecord,
                                                  ConditionVariantRecord,
                                                  ConcreteConditionVariantRecord>,
                                   ConditionKinds,
                                   quon::TypeList<EffectVariantRecord, ConcreteEffectVariantRecord>,
                                   EffectKinds,
                                   quon::TypeList<base::Rule, base::Sketch>>;

/// Traits of the feature kinds: the DL category of their constructor, the value type,
/// the word of the listing and the Python name part.
template<typename FeatureKind>
struct FeatureKindTraits;
template<>
struct FeatureKindTraits<dl::BooleanFeature>
{
    using category = kr::dl::BooleanTag;
    using value_type = bool;
    static constexpr std::string_view keyword = "boolean";
    static constexpr std::string_view name = "Boolean";
    static constexpr std::string_view name_prefix = "b";
};
template<>
struct FeatureKindTraits<dl::NumericalFeature>
{
    using category = kr::dl::NumericalTag;
    using value_type = std::uint32_t;
    static constexpr std::string_view keyword = "numerical";
    static constexpr std::string_view name = "Numerical";
    static constexpr std::string_view name_prefix = "n";
};

/// Keyword and Python name part of the condition and effect kinds.
template<typename Kind>
struct KindTraits;
template<>
struct KindTraits<dl::Positive>
{
    static constexpr std::string_view keyword = "positive";
    static constexpr std::string_view name = "Positive";
};
template<>
struct KindTraits<dl::Negative>
{
    static constexpr std::string_view keyword = "negative";
    static constexpr std::string_view name = "Negative";
};
template<>
struct KindTraits<dl::EqualZero>
{
    static constexpr std::string_view keyword = "equal_zero";
    static constexpr std::string_view name = "EqualZero";
};
template<>
struct KindTraits<dl::GreaterZero>
{
    static constexpr std::string_view keyword = "greater_zero";
    static constexpr std::string_view name = "GreaterZero";
};
template<>
struct KindTraits<dl::Unchanged>
{
    static constexpr std::string_view keyword = "unchanged";
    static constexpr std::string_view name = "Unchanged";
};
template<>
struct KindTraits<dl::Increases>
{
    static constexpr std::string_view keyword = "increases";
    static constexpr std::string_view name = "Increases";
};
template<>
struct KindTraits<dl::Decreases>
{
    static constexpr std::string_view keyword = "decreases";
    static constexpr std::string_view name = "Decreases";
};

struct ConditionFamily
{
};
struct EffectFamily
{
};

/// Feature kind and test kind of a concrete condition or effect record kind.
template<typename X>
struct TestOf;
template<typename F, typename D, typename FK, typename K>
struct TestOf<ConcreteCondition<F, D, FK, K>>
{
    using feature_kind = FK;
    using kind = K;
    using family_tag = ConditionFamily;
    static constexpr std::string_view family = "Condition";
};
template<typename F, typename D, typename FK, typename K>
struct TestOf<ConcreteEffect<F, D, FK, K>>
{
    using feature_kind = FK;
    using kind = K;
    using family_tag = EffectFamily;
    static constexpr std::string_view family = "Effect";
};

/// "PositiveBooleanCondition", "UnchangedNumericalEffect", ...
template<typename X>
std::string test_class_name()
{
    using T = TestOf<X>;
    return std::string(KindTraits<typename T::kind>::name) + std::string(FeatureKindTraits<typename T::feature_kind>::name) + std::string(T::family);
}

template<typename X>
constexpr std::string_view test_keyword()
{
    return KindTraits<typename TestOf<X>::kind>::keyword;
}

namespace detail {
template<typename List>
struct VariantOver;
template<typename... Xs>
struct VariantOver<quon::TypeList<Xs...>>
{
    using type = quon::IndexVariant<quon::Index<Xs>...>;
};
}

template<typename List>
using variant_over_t = typename detail::VariantOver<List>::type;

/// Records holding one variant.
template<typename K, typename Variant>
struct SketchVariantData
{
    static constexpr bool uses_pointer_table = true;

    quon::Index<K> index;
    Variant value;

    auto identifying_members() const { return std::tie(value); }
};

/// Conditions and effects: the index of the feature they test.
template<typename K, typename FeatureKind>
struct TestData
{
    static constexpr bool uses_pointer_table = false;

    quon::Index<K> index;
    quon::Index<FeatureOf<FeatureKind>> feature;

    auto identifying_members() const { return std::tie(feature); }
};

}

namespace quon {

template<typename F, typename FK>
struct Data<velka::kr::ps::Feature<F, FK>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::Feature<F, FK>, IndexVariant<Index<velka::kr::ps::ConcreteFeature<F, velka::kr::DlTag, FK>>>>
{
};

template<typename F, typename FK>
struct Data<velka::kr::ps::ConcreteFeature<F, velka::kr::DlTag, FK>>
{
    static constexpr bool uses_pointer_table = true;
    using Category = typename velka::kr::ps::FeatureKindTraits<FK>::category;

    Index<velka::kr::ps::ConcreteFeature<F, velka::kr::DlTag, FK>> index;
    Index<velka::kr::dl::Constructor<F, Category>> feature;
    std::string symbol;
    std::string description;

    auto identifying_members() const { return std::tie(feature, symbol, description); }
};

template<typename F>
struct Data<velka::kr::ps::ConditionVariant<F>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ConditionVariant<F>, IndexVariant<Index<velka::kr::ps::ConcreteConditionVariant<F, velka::kr::DlTag>>>>
{
};

template<typename F>
struct Data<velka::kr::ps::ConcreteConditionVariant<F, velka::kr::DlTag>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ConcreteConditionVariant<F, velka::kr::DlTag>,
                                     velka::kr::ps::variant_over_t<velka::kr::ps::ConditionKinds>>
{
};

template<typename F, typename FK, typename K>
struct Data<velka::kr::ps::ConcreteCondition<F, velka::kr::DlTag, FK, K>> :
    velka::kr::ps::TestData<velka::kr::ps::ConcreteCondition<F, velka::kr::DlTag, FK, K>, FK>
{
};

template<typename F>
struct Data<velka::kr::ps::EffectVariant<F>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::EffectVariant<F>, IndexVariant<Index<velka::kr::ps::ConcreteEffectVariant<F, velka::kr::DlTag>>>>
{
};

template<typename F>
struct Data<velka::kr::ps::ConcreteEffectVariant<F, velka::kr::DlTag>> :
    velka::kr::ps::SketchVariantData<velka::kr::ps::ConcreteEffectVariant<F, velka::kr::DlTag>, velka::kr::ps::variant_over_t<velka::kr::ps::EffectKinds>>
{
};

template<typename F, typename FK, typename K>
struct Data<velka::kr::ps::ConcreteEffect<F, velka::kr::DlTag, FK, K>> :
    velka::kr::ps::TestData<velka::kr::ps::ConcreteEffect<F, velka::kr::DlTag, FK, K>, FK>
{
};

template<>
struct Data<velka::kr::ps::base::Rule>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::base::Rule> index;
    std::vector<Index<velka::kr::ps::ConditionVariantRecord>> conditions;
    std::vector<Index<velka::kr::ps::EffectVariantRecord>> effects;

    auto identifying_members() const { return std::tie(conditions, effects); }
};

template<>
struct Data<velka::kr::ps::base::Sketch>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::ps::base::Sketch> index;
    std::vector<Index<velka::kr::ps::base::Rule>> rules;

    auto identifying_members() const { return std::tie(rules); }
};

}
