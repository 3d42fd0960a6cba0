#pragma once

// Record pieces that sketches and modules share: the feature, condition and effect kind
// tags with their keywords and Python name parts, and the data layouts of features,
// conditions and effects. Each flavour lists its own record kinds over these.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/language/records.hpp"
#include "velka/kr/dl/tags.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

namespace velka::kr {

/// Concrete sketch records whose features are DL constructors.
struct DlTag
{
};

}

namespace velka::kr::ps {

/// The condition and effect kinds: the tag, whose name is the Python name part, and the
/// listing keyword.
#define VELKA_PS_TEST_KINDS(X)     \
    X(Positive, "positive")        \
    X(Negative, "negative")        \
    X(EqualZero, "equal_zero")     \
    X(GreaterZero, "greater_zero") \
    X(Unchanged, "unchanged")      \
    X(Increases, "increases")      \
    X(Decreases, "decreases")

namespace dl {
struct BooleanFeature
{
};
struct NumericalFeature
{
};
#define VELKA_PS_TEST_KIND_TAG(TAG, KEYWORD) \
    struct TAG                               \
    {                                        \
    };
VELKA_PS_TEST_KINDS(VELKA_PS_TEST_KIND_TAG)
#undef VELKA_PS_TEST_KIND_TAG
}

/// The listing keyword and Python name part of a DL category.
template<typename C>
struct CategoryTraits;
template<>
struct CategoryTraits<kr::dl::ConceptTag>
{
    static constexpr std::string_view keyword = "concept";
    static constexpr std::string_view name = "Concept";
};
template<>
struct CategoryTraits<kr::dl::RoleTag>
{
    static constexpr std::string_view keyword = "role";
    static constexpr std::string_view name = "Role";
};
template<>
struct CategoryTraits<kr::dl::BooleanTag>
{
    static constexpr std::string_view keyword = "boolean";
    static constexpr std::string_view name = "Boolean";
};
template<>
struct CategoryTraits<kr::dl::NumericalTag>
{
    static constexpr std::string_view keyword = "numerical";
    static constexpr std::string_view name = "Numerical";
};

/// A feature kind whose constructors have DL category C: the category's keyword and name,
/// and its initial as the prefix of the feature names of a listing (b_0, n_1, c_2).
template<typename C>
struct FeatureCategoryTraits : CategoryTraits<C>
{
    using category = C;
    static constexpr std::string_view name_prefix = CategoryTraits<C>::keyword.substr(0, 1);
};

/// Traits of the feature kinds: the DL category of their constructor, the word of the
/// listing, the Python name part and the name prefix; evaluated kinds add the value type.
template<typename FeatureKind>
struct FeatureKindTraits;
template<>
struct FeatureKindTraits<dl::BooleanFeature> : FeatureCategoryTraits<kr::dl::BooleanTag>
{
    using value_type = bool;
};
template<>
struct FeatureKindTraits<dl::NumericalFeature> : FeatureCategoryTraits<kr::dl::NumericalTag>
{
    using value_type = std::uint32_t;
};

/// Keyword and Python name part of the condition and effect kinds.
template<typename Kind>
struct KindTraits;
#define VELKA_PS_TEST_KIND_TRAITS(TAG, KEYWORD)              \
    template<>                                               \
    struct KindTraits<dl::TAG>                               \
    {                                                        \
        static constexpr std::string_view keyword = KEYWORD; \
        static constexpr std::string_view name = #TAG;       \
    };
VELKA_PS_TEST_KINDS(VELKA_PS_TEST_KIND_TRAITS)
#undef VELKA_PS_TEST_KIND_TRAITS

struct ConditionFamily
{
};
struct EffectFamily
{
};

/// Feature kind and test kind of a concrete condition or effect record kind; each
/// flavour specializes it for its records, deriving from ConditionTest or EffectTest.
template<typename X>
struct TestOf;

template<typename FK, typename K>
struct ConditionTest
{
    using feature_kind = FK;
    using kind = K;
    using family_tag = ConditionFamily;
    static constexpr std::string_view family = "Condition";
};
template<typename FK, typename K>
struct EffectTest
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

template<typename List>
using variant_over_t = kr::dl::language::index_variant_of_t<List>;

/// Records holding one variant.
template<typename K, typename Variant>
struct SketchVariantData
{
    static constexpr bool uses_pointer_table = true;

    quon::Index<K> index;
    Variant value;

    auto identifying_members() const { return std::tie(value); }
};

/// Concrete features: the DL constructor, its symbol and its description.
template<typename K, typename Constructor>
struct ConcreteFeatureData
{
    static constexpr bool uses_pointer_table = true;

    quon::Index<K> index;
    quon::Index<Constructor> feature;
    std::string symbol;
    std::string description;

    auto identifying_members() const { return std::tie(feature, symbol, description); }
};

/// Conditions and effects: the index of the feature they test.
template<typename K, typename FeatureRecord>
struct TestData
{
    static constexpr bool uses_pointer_table = false;

    quon::Index<K> index;
    quon::Index<FeatureRecord> feature;

    auto identifying_members() const { return std::tie(feature); }
};

}
