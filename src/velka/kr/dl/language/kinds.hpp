#pragma once

// The one list of DL constructor kinds. Every kind is a (category, kind tag) pair; the
// lists below give the kinds of each category and family in kind order, which is also
// the tag order of the category's constructor variant. KindTraits gives a kind's
// keyword, its name and its record shape, for any flavour's argument index type. The
// keyword table, the reader's field signatures and dispatch, the text writers, the
// records of every flavour and their Python classes are all derived from this list.

#include "quon/type_list.hpp"
#include "velka/kr/dl/language/shapes.hpp"
#include "velka/kr/dl/tags.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace velka::kr::dl {

using dremo::formalism::DerivedTag;
using dremo::formalism::FluentTag;
using dremo::formalism::StaticTag;

template<typename C>
struct CategoryTraits;

template<>
struct CategoryTraits<ConceptTag>
{
    static constexpr std::string_view name = "Concept";
    static constexpr std::string_view lower_name = "concept";
    static constexpr std::string_view keyword_prefix = "c_";
    /// The arity of the predicates of its atomic kinds.
    static constexpr std::uint32_t predicate_arity = 1;
};
template<>
struct CategoryTraits<RoleTag>
{
    static constexpr std::string_view name = "Role";
    static constexpr std::string_view lower_name = "role";
    static constexpr std::string_view keyword_prefix = "r_";
    static constexpr std::uint32_t predicate_arity = 2;
};
template<>
struct CategoryTraits<BooleanTag>
{
    static constexpr std::string_view name = "Boolean";
    static constexpr std::string_view lower_name = "boolean";
    static constexpr std::string_view keyword_prefix = "b_";
    static constexpr std::uint32_t predicate_arity = 0;
};
template<>
struct CategoryTraits<NumericalTag>
{
    static constexpr std::string_view name = "Numerical";
    static constexpr std::string_view lower_name = "numerical";
    static constexpr std::string_view keyword_prefix = "n_";
    static constexpr std::uint32_t predicate_arity = 0;
};

using Categories = quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag>;

template<typename P>
struct PredicateTagTraits;
template<>
struct PredicateTagTraits<StaticTag>
{
    static constexpr std::string_view name = "Static";
};
template<>
struct PredicateTagTraits<FluentTag>
{
    static constexpr std::string_view name = "Fluent";
};
template<>
struct PredicateTagTraits<DerivedTag>
{
    static constexpr std::string_view name = "Derived";
};

using PredicateTags = quon::TypeList<StaticTag, FluentTag, DerivedTag>;

/// Shape descriptions: `data<Arg, K>` is the record layout of kind K when an argument
/// of category X has the index type Arg<X>.
namespace shape {

struct Nullary
{
    template<template<typename> typename Arg, typename K>
    using data = language::NullaryData<K>;
};
template<typename P>
struct Predicate
{
    using predicate_tag = P;
    template<template<typename> typename Arg, typename K>
    using data = language::PredicateData<K, P>;
};
template<typename A>
struct Unary
{
    template<template<typename> typename Arg, typename K>
    using data = language::UnaryData<K, Arg<A>>;
};
template<typename L, typename R>
struct Binary
{
    template<template<typename> typename Arg, typename K>
    using data = language::BinaryData<K, Arg<L>, Arg<R>>;
};
template<typename L, typename M, typename R>
struct Ternary
{
    template<template<typename> typename Arg, typename K>
    using data = language::TernaryData<K, Arg<L>, Arg<M>, Arg<R>>;
};
struct NumberRestriction
{
    template<template<typename> typename Arg, typename K>
    using data = language::NumberRestrictionData<K, Arg<RoleTag>>;
};
struct QualifiedNumberRestriction
{
    template<template<typename> typename Arg, typename K>
    using data = language::QualifiedNumberRestrictionData<K, Arg<RoleTag>, Arg<ConceptTag>>;
};
struct RoleFillers
{
    template<template<typename> typename Arg, typename K>
    using data = language::RoleFillersData<K, Arg<RoleTag>>;
};
struct ObjectList
{
    template<template<typename> typename Arg, typename K>
    using data = language::ObjectListData<K>;
};
struct Object
{
    template<template<typename> typename Arg, typename K>
    using data = language::ObjectData<K>;
};
struct ConceptOrRole
{
    template<template<typename> typename Arg, typename K>
    using data = language::ConceptOrRoleData<K, Arg<ConceptTag>, Arg<RoleTag>>;
};
template<typename C>
struct Register
{
    template<template<typename> typename Arg, typename K>
    using data = language::RegisterData<K, RegisterIdentifier<C>>;
};
template<typename C>
struct Argument
{
    template<template<typename> typename Arg, typename K>
    using data = language::ArgumentData<K, ArgumentIdentifier<C>>;
};

}

/// KindTraits<C, T>: `keyword_suffix` (the keyword is the category prefix and the
/// suffix), `name` (the kind's name after the category name, e.g. "AtomicStateStatic"),
/// `shape`, and `text_omits_polarity` (the text leaves the polarity out, and the
/// reader takes it as optional, true when absent). Kinds that share a keyword are told
/// apart by their fields (plain and qualified number restrictions) or by the kind of
/// their predicate (the static, fluent and derived atomic kinds).
template<typename C, typename T>
struct KindTraits;

#define VELKA_DL_KIND(CATEGORY, TAG, NAME, SUFFIX, ...)           \
    template<>                                                   \
    struct KindTraits<CATEGORY, TAG>                             \
    {                                                            \
        static constexpr std::string_view name = NAME;           \
        static constexpr std::string_view keyword_suffix = SUFFIX; \
        using shape = __VA_ARGS__;                               \
        static constexpr bool text_omits_polarity = false;       \
    };

VELKA_DL_KIND(ConceptTag, BotTag, "Bot", "bot", shape::Nullary)
VELKA_DL_KIND(ConceptTag, TopTag, "Top", "top", shape::Nullary)
VELKA_DL_KIND(ConceptTag, IntersectionTag, "Intersection", "and", shape::Binary<ConceptTag, ConceptTag>)
VELKA_DL_KIND(ConceptTag, UnionTag, "Union", "or", shape::Binary<ConceptTag, ConceptTag>)
VELKA_DL_KIND(ConceptTag, NegationTag, "Negation", "not", shape::Unary<ConceptTag>)
VELKA_DL_KIND(ConceptTag, ValueRestrictionTag, "ValueRestriction", "all", shape::Binary<RoleTag, ConceptTag>)
VELKA_DL_KIND(ConceptTag, ExistentialQuantificationTag, "ExistentialQuantification", "some", shape::Binary<RoleTag, ConceptTag>)
VELKA_DL_KIND(ConceptTag, AtLeastNumberRestrictionTag, "AtLeastNumberRestriction", "at_least", shape::NumberRestriction)
VELKA_DL_KIND(ConceptTag, AtMostNumberRestrictionTag, "AtMostNumberRestriction", "at_most", shape::NumberRestriction)
VELKA_DL_KIND(ConceptTag, ExactNumberRestrictionTag, "ExactNumberRestriction", "exactly", shape::NumberRestriction)
VELKA_DL_KIND(ConceptTag, QualifiedAtLeastNumberRestrictionTag, "QualifiedAtLeastNumberRestriction", "at_least", shape::QualifiedNumberRestriction)
VELKA_DL_KIND(ConceptTag, QualifiedAtMostNumberRestrictionTag, "QualifiedAtMostNumberRestriction", "at_most", shape::QualifiedNumberRestriction)
VELKA_DL_KIND(ConceptTag, QualifiedExactNumberRestrictionTag, "QualifiedExactNumberRestriction", "exactly", shape::QualifiedNumberRestriction)
VELKA_DL_KIND(ConceptTag, RoleValueMapTag, "RoleValueMap", "subset", shape::Binary<RoleTag, RoleTag>)
VELKA_DL_KIND(ConceptTag, AgreementTag, "Agreement", "same_as", shape::Binary<RoleTag, RoleTag>)
VELKA_DL_KIND(ConceptTag, RoleFillersTag, "RoleFillers", "fillers", shape::RoleFillers)
VELKA_DL_KIND(ConceptTag, OneOfTag, "OneOf", "one_of", shape::ObjectList)
VELKA_DL_KIND(ConceptTag, NominalTag, "Nominal", "nominal", shape::Object)
VELKA_DL_KIND(ConceptTag, RegisterTag, "Register", "register", shape::Register<ConceptTag>)
VELKA_DL_KIND(ConceptTag, ArgumentTag, "Argument", "argument", shape::Argument<ConceptTag>)

VELKA_DL_KIND(RoleTag, UniversalTag, "Universal", "universal", shape::Nullary)
VELKA_DL_KIND(RoleTag, IntersectionTag, "Intersection", "and", shape::Binary<RoleTag, RoleTag>)
VELKA_DL_KIND(RoleTag, UnionTag, "Union", "or", shape::Binary<RoleTag, RoleTag>)
VELKA_DL_KIND(RoleTag, ComplementTag, "Complement", "complement", shape::Unary<RoleTag>)
VELKA_DL_KIND(RoleTag, InverseTag, "Inverse", "inverse", shape::Unary<RoleTag>)
VELKA_DL_KIND(RoleTag, CompositionTag, "Composition", "composition", shape::Binary<RoleTag, RoleTag>)
VELKA_DL_KIND(RoleTag, TransitiveClosureTag, "TransitiveClosure", "transitive_closure", shape::Unary<RoleTag>)
VELKA_DL_KIND(RoleTag, ReflexiveTransitiveClosureTag, "ReflexiveTransitiveClosure", "reflexive_transitive_closure", shape::Unary<RoleTag>)
VELKA_DL_KIND(RoleTag, RestrictionTag, "Restriction", "restriction", shape::Binary<RoleTag, ConceptTag>)
VELKA_DL_KIND(RoleTag, IdentityTag, "Identity", "identity", shape::Unary<ConceptTag>)
VELKA_DL_KIND(RoleTag, RegisterTag, "Register", "register", shape::Register<RoleTag>)
VELKA_DL_KIND(RoleTag, ArgumentTag, "Argument", "argument", shape::Argument<RoleTag>)

VELKA_DL_KIND(BooleanTag, NonemptyTag, "Nonempty", "nonempty", shape::ConceptOrRole)
VELKA_DL_KIND(BooleanTag, ArgumentTag, "Argument", "argument", shape::Argument<BooleanTag>)

VELKA_DL_KIND(NumericalTag, CountTag, "Count", "count", shape::ConceptOrRole)
VELKA_DL_KIND(NumericalTag, DistanceTag, "Distance", "distance", shape::Ternary<ConceptTag, RoleTag, ConceptTag>)
VELKA_DL_KIND(NumericalTag, ArgumentTag, "Argument", "argument", shape::Argument<NumericalTag>)

#undef VELKA_DL_KIND

template<typename C, typename P>
struct KindTraits<C, AtomicStateTag<P>>
{
    static constexpr std::string_view keyword_suffix = "atomic_state";
    static std::string name_string() { return "AtomicState" + std::string(PredicateTagTraits<P>::name); }
    using shape = shape::Predicate<P>;
    static constexpr bool text_omits_polarity = std::is_same_v<C, ConceptTag> || std::is_same_v<C, RoleTag>;
};

template<typename C, typename P>
struct KindTraits<C, AtomicGoalTag<P>>
{
    static constexpr std::string_view keyword_suffix = "atomic_goal";
    static std::string name_string() { return "AtomicGoal" + std::string(PredicateTagTraits<P>::name); }
    using shape = shape::Predicate<P>;
    static constexpr bool text_omits_polarity = false;
};

/// The kind's keyword in the DL text syntax, e.g. "c_and".
template<typename C, typename T>
std::string keyword()
{
    return std::string(CategoryTraits<C>::keyword_prefix) + std::string(KindTraits<C, T>::keyword_suffix);
}

/// The kind's class stem, e.g. "ConceptIntersection" or "RoleAtomicGoalFluent".
template<typename C, typename T>
std::string kind_name()
{
    if constexpr (requires { KindTraits<C, T>::name; })
        return std::string(CategoryTraits<C>::name) + std::string(KindTraits<C, T>::name);
    else
        return std::string(CategoryTraits<C>::name) + KindTraits<C, T>::name_string();
}

/// Kind tags of each category in kind order, for the base family ...
using BaseConceptTags = quon::TypeList<BotTag,
                                       TopTag,
                                       AtomicStateTag<StaticTag>,
                                       AtomicStateTag<FluentTag>,
                                       AtomicStateTag<DerivedTag>,
                                       AtomicGoalTag<StaticTag>,
                                       AtomicGoalTag<FluentTag>,
                                       AtomicGoalTag<DerivedTag>,
                                       IntersectionTag,
                                       UnionTag,
                                       NegationTag,
                                       ValueRestrictionTag,
                                       ExistentialQuantificationTag,
                                       AtLeastNumberRestrictionTag,
                                       AtMostNumberRestrictionTag,
                                       ExactNumberRestrictionTag,
                                       QualifiedAtLeastNumberRestrictionTag,
                                       QualifiedAtMostNumberRestrictionTag,
                                       QualifiedExactNumberRestrictionTag,
                                       RoleValueMapTag,
                                       AgreementTag,
                                       RoleFillersTag,
                                       OneOfTag,
                                       NominalTag>;
using BaseRoleTags = quon::TypeList<UniversalTag,
                                    AtomicStateTag<StaticTag>,
                                    AtomicStateTag<FluentTag>,
                                    AtomicStateTag<DerivedTag>,
                                    AtomicGoalTag<StaticTag>,
                                    AtomicGoalTag<FluentTag>,
                                    AtomicGoalTag<DerivedTag>,
                                    IntersectionTag,
                                    UnionTag,
                                    ComplementTag,
                                    InverseTag,
                                    CompositionTag,
                                    TransitiveClosureTag,
                                    ReflexiveTransitiveClosureTag,
                                    RestrictionTag,
                                    IdentityTag>;
using BaseBooleanTags = quon::TypeList<AtomicStateTag<StaticTag>,
                                       AtomicStateTag<FluentTag>,
                                       AtomicStateTag<DerivedTag>,
                                       AtomicGoalTag<StaticTag>,
                                       AtomicGoalTag<FluentTag>,
                                       AtomicGoalTag<DerivedTag>,
                                       NonemptyTag>;
using BaseNumericalTags = quon::TypeList<CountTag, DistanceTag>;

/// ... and the extension family's additions appended to each category.
template<typename F, typename C>
struct CategoryKindTags;

template<>
struct CategoryKindTags<BaseFamilyTag, ConceptTag>
{
    using type = BaseConceptTags;
};
template<>
struct CategoryKindTags<BaseFamilyTag, RoleTag>
{
    using type = BaseRoleTags;
};
template<>
struct CategoryKindTags<BaseFamilyTag, BooleanTag>
{
    using type = BaseBooleanTags;
};
template<>
struct CategoryKindTags<BaseFamilyTag, NumericalTag>
{
    using type = BaseNumericalTags;
};
template<>
struct CategoryKindTags<ExtFamilyTag, ConceptTag>
{
    using type = quon::concat_t<BaseConceptTags, quon::TypeList<RegisterTag, ArgumentTag>>;
};
template<>
struct CategoryKindTags<ExtFamilyTag, RoleTag>
{
    using type = quon::concat_t<BaseRoleTags, quon::TypeList<RegisterTag, ArgumentTag>>;
};
template<>
struct CategoryKindTags<ExtFamilyTag, BooleanTag>
{
    using type = quon::concat_t<BaseBooleanTags, quon::TypeList<ArgumentTag>>;
};
template<>
struct CategoryKindTags<ExtFamilyTag, NumericalTag>
{
    using type = quon::concat_t<BaseNumericalTags, quon::TypeList<ArgumentTag>>;
};

template<typename F, typename C>
using category_kind_tags_t = typename CategoryKindTags<F, C>::type;

}
