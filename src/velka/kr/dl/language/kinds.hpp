/*
 * Turns the per-category kind lists into compile-time tables by expanding each list macro with a
 * different KIND callback. VELKA_DL_KIND_TRAITS makes one KindTraits specialization per line, and
 * keyword() and kind_name() build their strings from those. The tag macros build the base and
 * extension tag lists of each category, and CategoryKindTags picks one of them by family tag and
 * category. A shape struct names a kind's record template, parameterised by a flavour's argument
 * index template Arg, so one line serves every flavour. The closing static_assert checks that each
 * base list is the leading part of its extension list.
 */
#pragma once

// The one list of DL constructor kinds: one line per kind, per category in kind order,
// which is also the tag order of the category's constructor variant. A line gives the
// kind's tag, its name (after the category name), its keyword (after the category
// prefix), the family that has it (Base: every family; Ext: the extension family only,
// listed after the base kinds) and its shape (the record layout for any flavour's
// argument index type). The keyword table, the reader's field signatures and dispatch,
// the text writers, the records of every flavour and their Python classes are all
// derived from these lines: adding a kind is adding a line.

#include "quon/type_list.hpp"
#include "velka/kr/dl/language/shapes.hpp"
#include "velka/kr/dl/tags.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>

namespace velka::kr::dl {

using dremo::formalism::DerivedTag;
using dremo::formalism::FluentTag;
using dremo::formalism::StaticTag;

// Per-category constants; keyword() joins keyword_prefix with a kind's suffix, and kind_name()
// joins name with the kind's name.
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
    // Role atoms take binary predicates, so a role's predicate arity is 2, against 1 for concepts.
    static constexpr std::uint32_t predicate_arity = 2;
};
template<>
struct CategoryTraits<BooleanTag>
{
    static constexpr std::string_view name = "Boolean";
    static constexpr std::string_view lower_name = "boolean";
    static constexpr std::string_view keyword_prefix = "b_";
    // Boolean atoms take nullary predicates.
    static constexpr std::uint32_t predicate_arity = 0;
};
template<>
struct CategoryTraits<NumericalTag>
{
    static constexpr std::string_view name = "Numerical";
    static constexpr std::string_view lower_name = "numerical";
    static constexpr std::string_view keyword_prefix = "n_";
    // The numerical list has no atomic kind that names a predicate.
    static constexpr std::uint32_t predicate_arity = 0;
};

using Categories = quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag>;

// Display name of each predicate tag; the atomic kind names in the lists below end with the same
// words, written out by hand in each line.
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

// The record template takes only K; Arg is unused and is accepted only so that every shape has the
// same data signature.
struct Nullary
{
    template<template<typename> typename Arg, typename K>
    using data = language::NullaryData<K>;
};
/// An atom: a predicate and a polarity, which the text writes.
template<typename P>
struct Predicate
{
    using predicate_tag = P;
    // For this shape the polarity is written in every case; PredicateWithOptionalPolarity
    // overrides this.
    static constexpr bool text_omits_true_polarity = false;
    // The record carries P, so its predicate index is of that predicate kind; Arg is unused
    // because an atom has no constructor arguments.
    template<template<typename> typename Arg, typename K>
    using data = language::PredicateData<K, P>;
};
/// An atom whose text writes the polarity only when it is false; the reader takes it as
/// optional, true when absent.
template<typename P>
struct PredicateWithOptionalPolarity : Predicate<P>
{
    // Hides the base's constant, and shape_omits_true_polarity finds this one. So concept and role
    // atomic_state kinds may leave the polarity out, while the Boolean atomic_state lines use
    // plain Predicate and must write it.
    static constexpr bool text_omits_true_polarity = true;
};
// Arg<A> is the flavour's argument index type for category A, so the same shape yields a different
// record in each flavour.
template<typename A>
struct Unary
{
    template<template<typename> typename Arg, typename K>
    using data = language::UnaryData<K, Arg<A>>;
};
// L and R are categories and may differ, as in ValueRestriction's Binary<RoleTag, ConceptTag>.
template<typename L, typename R>
struct Binary
{
    template<template<typename> typename Arg, typename K>
    using data = language::BinaryData<K, Arg<L>, Arg<R>>;
};
// Only Distance uses this shape, with a concept, a role and a concept argument.
template<typename L, typename M, typename R>
struct Ternary
{
    template<template<typename> typename Arg, typename K>
    using data = language::TernaryData<K, Arg<L>, Arg<M>, Arg<R>>;
};
// The unqualified form, with one role argument. The keywords at_least, at_most and exactly are
// shared with the qualified forms. For "c_at_least" the two alternatives therefore differ only by
// the trailing concept argument, which the keyword table marks optional; select_kind then chooses
// by how many fields were read.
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
// One role argument; the record's other members come from RoleFillersData.
struct RoleFillers
{
    template<template<typename> typename Arg, typename K>
    using data = language::RoleFillersData<K, Arg<RoleTag>>;
};
// No argument index at all: the objects are named in the text and resolved to ObjectIndex values
// rather than read as constructor arguments.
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
// Both argument types are passed so that one member of the record can hold either a concept or a
// role; the reader treats it as a concept-or-role argument.
struct ConceptOrRole
{
    template<template<typename> typename Arg, typename K>
    using data = language::ConceptOrRoleData<K, Arg<ConceptTag>, Arg<RoleTag>>;
};
// The identifier type depends only on the category C, not on Arg, so a register record has the
// same field in every flavour.
template<typename C>
struct Register
{
    template<template<typename> typename Arg, typename K>
    using data = language::RegisterData<K, RegisterIdentifier<C>>;
};
// Like Register, but with an argument identifier; all four categories list it, each as an Ext
// line.
template<typename C>
struct Argument
{
    template<template<typename> typename Arg, typename K>
    using data = language::ArgumentData<K, ArgumentIdentifier<C>>;
};

}

// clang-format off
#define VELKA_DL_CONCEPT_KINDS(KIND)                                                                                              \
    KIND(ConceptTag, BotTag, "Bot", "bot", Base, shape::Nullary)                                                                 \
    KIND(ConceptTag, TopTag, "Top", "top", Base, shape::Nullary)                                                                 \
    KIND(ConceptTag, AtomicStateTag<StaticTag>, "AtomicStateStatic", "atomic_state", Base, shape::PredicateWithOptionalPolarity<StaticTag>) \
    KIND(ConceptTag, AtomicStateTag<FluentTag>, "AtomicStateFluent", "atomic_state", Base, shape::PredicateWithOptionalPolarity<FluentTag>) \
    KIND(ConceptTag, AtomicStateTag<DerivedTag>, "AtomicStateDerived", "atomic_state", Base, shape::PredicateWithOptionalPolarity<DerivedTag>) \
    KIND(ConceptTag, AtomicGoalTag<StaticTag>, "AtomicGoalStatic", "atomic_goal", Base, shape::Predicate<StaticTag>)            \
    KIND(ConceptTag, AtomicGoalTag<FluentTag>, "AtomicGoalFluent", "atomic_goal", Base, shape::Predicate<FluentTag>)            \
    KIND(ConceptTag, AtomicGoalTag<DerivedTag>, "AtomicGoalDerived", "atomic_goal", Base, shape::Predicate<DerivedTag>)         \
    KIND(ConceptTag, IntersectionTag, "Intersection", "and", Base, shape::Binary<ConceptTag, ConceptTag>)                       \
    KIND(ConceptTag, UnionTag, "Union", "or", Base, shape::Binary<ConceptTag, ConceptTag>)                                      \
    KIND(ConceptTag, NegationTag, "Negation", "not", Base, shape::Unary<ConceptTag>)                                            \
    KIND(ConceptTag, ValueRestrictionTag, "ValueRestriction", "all", Base, shape::Binary<RoleTag, ConceptTag>)                  \
    KIND(ConceptTag, ExistentialQuantificationTag, "ExistentialQuantification", "some", Base, shape::Binary<RoleTag, ConceptTag>) \
    KIND(ConceptTag, AtLeastNumberRestrictionTag, "AtLeastNumberRestriction", "at_least", Base, shape::NumberRestriction)       \
    KIND(ConceptTag, AtMostNumberRestrictionTag, "AtMostNumberRestriction", "at_most", Base, shape::NumberRestriction)          \
    KIND(ConceptTag, ExactNumberRestrictionTag, "ExactNumberRestriction", "exactly", Base, shape::NumberRestriction)            \
    KIND(ConceptTag, QualifiedAtLeastNumberRestrictionTag, "QualifiedAtLeastNumberRestriction", "at_least", Base, shape::QualifiedNumberRestriction) \
    KIND(ConceptTag, QualifiedAtMostNumberRestrictionTag, "QualifiedAtMostNumberRestriction", "at_most", Base, shape::QualifiedNumberRestriction) \
    KIND(ConceptTag, QualifiedExactNumberRestrictionTag, "QualifiedExactNumberRestriction", "exactly", Base, shape::QualifiedNumberRestriction) \
    KIND(ConceptTag, RoleValueMapTag, "RoleValueMap", "subset", Base, shape::Binary<RoleTag, RoleTag>)                          \
    KIND(ConceptTag, AgreementTag, "Agreement", "same_as", Base, shape::Binary<RoleTag, RoleTag>)                               \
    KIND(ConceptTag, RoleFillersTag, "RoleFillers", "fillers", Base, shape::RoleFillers)                                        \
    KIND(ConceptTag, OneOfTag, "OneOf", "one_of", Base, shape::ObjectList)                                                      \
    KIND(ConceptTag, NominalTag, "Nominal", "nominal", Base, shape::Object)                                                     \
    KIND(ConceptTag, RegisterTag, "Register", "register", Ext, shape::Register<ConceptTag>)                                     \
    KIND(ConceptTag, ArgumentTag, "Argument", "argument", Ext, shape::Argument<ConceptTag>)

// Role kinds: 16 Base lines, then Register and Argument as Ext lines, giving 18 tags in the
// extension family.
#define VELKA_DL_ROLE_KINDS(KIND)                                                                                                 \
    KIND(RoleTag, UniversalTag, "Universal", "universal", Base, shape::Nullary)                                                 \
    KIND(RoleTag, AtomicStateTag<StaticTag>, "AtomicStateStatic", "atomic_state", Base, shape::PredicateWithOptionalPolarity<StaticTag>) \
    KIND(RoleTag, AtomicStateTag<FluentTag>, "AtomicStateFluent", "atomic_state", Base, shape::PredicateWithOptionalPolarity<FluentTag>) \
    KIND(RoleTag, AtomicStateTag<DerivedTag>, "AtomicStateDerived", "atomic_state", Base, shape::PredicateWithOptionalPolarity<DerivedTag>) \
    KIND(RoleTag, AtomicGoalTag<StaticTag>, "AtomicGoalStatic", "atomic_goal", Base, shape::Predicate<StaticTag>)               \
    KIND(RoleTag, AtomicGoalTag<FluentTag>, "AtomicGoalFluent", "atomic_goal", Base, shape::Predicate<FluentTag>)               \
    KIND(RoleTag, AtomicGoalTag<DerivedTag>, "AtomicGoalDerived", "atomic_goal", Base, shape::Predicate<DerivedTag>)            \
    KIND(RoleTag, IntersectionTag, "Intersection", "and", Base, shape::Binary<RoleTag, RoleTag>)                                \
    KIND(RoleTag, UnionTag, "Union", "or", Base, shape::Binary<RoleTag, RoleTag>)                                               \
    KIND(RoleTag, ComplementTag, "Complement", "complement", Base, shape::Unary<RoleTag>)                                       \
    KIND(RoleTag, InverseTag, "Inverse", "inverse", Base, shape::Unary<RoleTag>)                                                \
    KIND(RoleTag, CompositionTag, "Composition", "composition", Base, shape::Binary<RoleTag, RoleTag>)                          \
    KIND(RoleTag, TransitiveClosureTag, "TransitiveClosure", "transitive_closure", Base, shape::Unary<RoleTag>)                 \
    KIND(RoleTag, ReflexiveTransitiveClosureTag, "ReflexiveTransitiveClosure", "reflexive_transitive_closure", Base, shape::Unary<RoleTag>) \
    KIND(RoleTag, RestrictionTag, "Restriction", "restriction", Base, shape::Binary<RoleTag, ConceptTag>)                       \
    KIND(RoleTag, IdentityTag, "Identity", "identity", Base, shape::Unary<ConceptTag>)                                          \
    KIND(RoleTag, RegisterTag, "Register", "register", Ext, shape::Register<RoleTag>)                                           \
    KIND(RoleTag, ArgumentTag, "Argument", "argument", Ext, shape::Argument<RoleTag>)

// Boolean atomic_state uses shape::Predicate, not the optional-polarity shape, so here the
// polarity must be written.
#define VELKA_DL_BOOLEAN_KINDS(KIND)                                                                                              \
    KIND(BooleanTag, AtomicStateTag<StaticTag>, "AtomicStateStatic", "atomic_state", Base, shape::Predicate<StaticTag>)         \
    KIND(BooleanTag, AtomicStateTag<FluentTag>, "AtomicStateFluent", "atomic_state", Base, shape::Predicate<FluentTag>)         \
    KIND(BooleanTag, AtomicStateTag<DerivedTag>, "AtomicStateDerived", "atomic_state", Base, shape::Predicate<DerivedTag>)      \
    KIND(BooleanTag, AtomicGoalTag<StaticTag>, "AtomicGoalStatic", "atomic_goal", Base, shape::Predicate<StaticTag>)            \
    KIND(BooleanTag, AtomicGoalTag<FluentTag>, "AtomicGoalFluent", "atomic_goal", Base, shape::Predicate<FluentTag>)            \
    KIND(BooleanTag, AtomicGoalTag<DerivedTag>, "AtomicGoalDerived", "atomic_goal", Base, shape::Predicate<DerivedTag>)         \
    KIND(BooleanTag, NonemptyTag, "Nonempty", "nonempty", Base, shape::ConceptOrRole)                                           \
    KIND(BooleanTag, ArgumentTag, "Argument", "argument", Ext, shape::Argument<BooleanTag>)

// Neither numerical Base kind names a predicate: Count takes a concept or a role, and Distance
// takes a concept, a role and a concept.
#define VELKA_DL_NUMERICAL_KINDS(KIND)                                                                                            \
    KIND(NumericalTag, CountTag, "Count", "count", Base, shape::ConceptOrRole)                                                  \
    KIND(NumericalTag, DistanceTag, "Distance", "distance", Base, shape::Ternary<ConceptTag, RoleTag, ConceptTag>)              \
    KIND(NumericalTag, ArgumentTag, "Argument", "argument", Ext, shape::Argument<NumericalTag>)
// clang-format on

/// KindTraits<C, T>: `name`, `keyword_suffix`, `shape` and `text_omits_true_polarity` of the
/// kind of tag T in category C.
template<typename C, typename T>
struct KindTraits;

// True only when Shape declares text_omits_true_polarity and it is true. A shape without the
// member only makes the requirement unsatisfied, giving false rather than a compile error.
template<typename Shape>
inline constexpr bool shape_omits_true_polarity = requires { requires Shape::text_omits_true_polarity; };

// The shape comes last, as __VA_ARGS__, because shapes such as Binary<RoleTag, ConceptTag> contain
// commas that would otherwise split the macro argument; FAMILY is ignored here.
#define VELKA_DL_KIND_TRAITS(CATEGORY, TAG, NAME, SUFFIX, FAMILY, ...)                                                  \
    template<>                                                                                                         \
    struct KindTraits<CATEGORY, TAG>                                                                                   \
    {                                                                                                                  \
        static constexpr std::string_view name = NAME;                                                                \
        static constexpr std::string_view keyword_suffix = SUFFIX;                                                     \
        using shape = __VA_ARGS__;                                                                                     \
        static constexpr bool text_omits_true_polarity = shape_omits_true_polarity<shape>;                                       \
    };

// Each line becomes one specialization. Keying on the category as well keeps, for example,
// AtomicStateTag<StaticTag> of concepts apart from that of roles. A tag listed twice in one
// category would redefine a specialization and fail to compile.
VELKA_DL_CONCEPT_KINDS(VELKA_DL_KIND_TRAITS)
VELKA_DL_ROLE_KINDS(VELKA_DL_KIND_TRAITS)
VELKA_DL_BOOLEAN_KINDS(VELKA_DL_KIND_TRAITS)
VELKA_DL_NUMERICAL_KINDS(VELKA_DL_KIND_TRAITS)

#undef VELKA_DL_KIND_TRAITS

/// The kind's keyword in the DL text syntax, e.g. "c_and".
template<typename C, typename T>
std::string keyword()
{
    // Several kinds can share a keyword: the three AtomicState lines of the concept list all give
    // "c_atomic_state".
    return std::string(CategoryTraits<C>::keyword_prefix) + std::string(KindTraits<C, T>::keyword_suffix);
}

/// The kind's class stem, e.g. "ConceptIntersection" or "RoleAtomicGoalFluent".
template<typename C, typename T>
std::string kind_name()
{
    // The category name keeps kinds of different categories apart, since both concepts and roles
    // have an "Intersection" kind.
    return std::string(CategoryTraits<C>::name) + std::string(KindTraits<C, T>::name);
}

// Kind tags of each category in kind order: every line for the extension family, the
// Base lines for the base family.
#define VELKA_DL_EXT_TAG(CATEGORY, TAG, NAME, SUFFIX, FAMILY, ...) quon::TypeList<TAG>,
// Pastes the FAMILY token onto VELKA_DL_BASE_TAG_ to pick one of the two helpers below, so a Base
// line emits a one-tag list and an Ext line emits nothing. Each emitted list ends in a comma,
// which the closing quon::TypeList<> absorbs. concat_t then flattens the lists, giving for example
// 24 concept tags for Base and 26 for Ext.
#define VELKA_DL_BASE_TAG(CATEGORY, TAG, NAME, SUFFIX, FAMILY, ...) VELKA_DL_BASE_TAG_##FAMILY(TAG)
#define VELKA_DL_BASE_TAG_Base(TAG) quon::TypeList<TAG>,
// Expands to nothing, comma included, so extension kinds leave no gap in the base lists.
#define VELKA_DL_BASE_TAG_Ext(TAG)

using BaseConceptTags = quon::concat_t<VELKA_DL_CONCEPT_KINDS(VELKA_DL_BASE_TAG) quon::TypeList<>>;
using BaseRoleTags = quon::concat_t<VELKA_DL_ROLE_KINDS(VELKA_DL_BASE_TAG) quon::TypeList<>>;
using BaseBooleanTags = quon::concat_t<VELKA_DL_BOOLEAN_KINDS(VELKA_DL_BASE_TAG) quon::TypeList<>>;
using BaseNumericalTags = quon::concat_t<VELKA_DL_NUMERICAL_KINDS(VELKA_DL_BASE_TAG) quon::TypeList<>>;
using ExtConceptTags = quon::concat_t<VELKA_DL_CONCEPT_KINDS(VELKA_DL_EXT_TAG) quon::TypeList<>>;
using ExtRoleTags = quon::concat_t<VELKA_DL_ROLE_KINDS(VELKA_DL_EXT_TAG) quon::TypeList<>>;
using ExtBooleanTags = quon::concat_t<VELKA_DL_BOOLEAN_KINDS(VELKA_DL_EXT_TAG) quon::TypeList<>>;
using ExtNumericalTags = quon::concat_t<VELKA_DL_NUMERICAL_KINDS(VELKA_DL_EXT_TAG) quon::TypeList<>>;

#undef VELKA_DL_EXT_TAG
#undef VELKA_DL_BASE_TAG
#undef VELKA_DL_BASE_TAG_Base
#undef VELKA_DL_BASE_TAG_Ext

// Looks up a kind tag list by family tag F and category C; only the eight specializations below
// are defined.
template<typename F, typename C>
struct CategoryKindTags;

// PREFIX is pasted onto the list names, so Base selects BaseConceptTags, BaseRoleTags and so on.
#define VELKA_DL_FAMILY_TAGS(FAMILY, PREFIX)                 \
    template<>                                               \
    struct CategoryKindTags<FAMILY, ConceptTag>              \
    {                                                        \
        using type = PREFIX##ConceptTags;                    \
    };                                                       \
    template<>                                               \
    struct CategoryKindTags<FAMILY, RoleTag>                 \
    {                                                        \
        using type = PREFIX##RoleTags;                       \
    };                                                       \
    template<>                                               \
    struct CategoryKindTags<FAMILY, BooleanTag>              \
    {                                                        \
        using type = PREFIX##BooleanTags;                    \
    };                                                       \
    template<>                                               \
    struct CategoryKindTags<FAMILY, NumericalTag>            \
    {                                                        \
        using type = PREFIX##NumericalTags;                  \
    };

// One expansion per family; the base family gets the Base lists and the extension family gets the
// full ones.
VELKA_DL_FAMILY_TAGS(BaseFamilyTag, Base)
VELKA_DL_FAMILY_TAGS(ExtFamilyTag, Ext)

#undef VELKA_DL_FAMILY_TAGS

template<typename F, typename C>
using category_kind_tags_t = typename CategoryKindTags<F, C>::type;

namespace detail {
// Primary case: false, which is also chosen when the prefix is longer than the list.
template<typename Prefix, typename List>
struct IsPrefix : std::false_type
{
};
// The constraint keeps std::tuple_element_t below from indexing past the end of Ls.
template<typename... Ps, typename... Ls>
    requires(sizeof...(Ps) <= sizeof...(Ls))
struct IsPrefix<quon::TypeList<Ps...>, quon::TypeList<Ls...>>
{
    template<std::size_t... I>
    static constexpr bool check(std::index_sequence<I...>)
    {
        using Full = std::tuple<Ls...>;
        // Compares the lists position by position; an empty prefix folds to true.
        return (std::is_same_v<Ps, std::tuple_element_t<I, Full>> && ...);
    }
    // The indices run from 0 to sizeof...(Ps) - 1, which is 0 to 15 for the role lists.
    static constexpr bool value = check(std::index_sequence_for<Ps...>());
};
}

// A base kind has the same tag in both families: the extension lines come last.
static_assert(detail::IsPrefix<BaseConceptTags, ExtConceptTags>::value && detail::IsPrefix<BaseRoleTags, ExtRoleTags>::value
              && detail::IsPrefix<BaseBooleanTags, ExtBooleanTags>::value && detail::IsPrefix<BaseNumericalTags, ExtNumericalTags>::value);

}
