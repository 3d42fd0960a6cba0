#pragma once

// Records of the grammar flavour. Every argument of a grammar constructor is a
// ConstructorOrNonTerminal index, so a rule alternative can nest constructors and refer
// to non-terminals at any depth. A repository holds, in slot order: the 49 kind records,
// per category the Constructor, ConstructorOrNonTerminal and NonTerminal records, the
// four DerivationRule kinds and the grammar records.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/kinds.hpp"
#include "velka/kr/dl/shapes.hpp"

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::grammar {

template<typename F, typename T>
struct Concept
{
};
template<typename F, typename T>
struct Role
{
};
template<typename F, typename T>
struct Boolean
{
};
template<typename F, typename T>
struct Numerical
{
};
template<typename F, typename C>
struct Constructor
{
};
template<typename F, typename C>
struct NonTerminal
{
};
template<typename F, typename C>
struct ConstructorOrNonTerminal
{
};
template<typename F, typename C>
struct DerivationRule
{
};
template<typename F>
struct GrammarTag
{
};

using Family = BaseFamilyTag;

template<typename C, typename T>
struct KindRecord;
template<typename T>
struct KindRecord<ConceptTag, T>
{
    using type = Concept<Family, T>;
};
template<typename T>
struct KindRecord<RoleTag, T>
{
    using type = Role<Family, T>;
};
template<typename T>
struct KindRecord<BooleanTag, T>
{
    using type = Boolean<Family, T>;
};
template<typename T>
struct KindRecord<NumericalTag, T>
{
    using type = Numerical<Family, T>;
};

/// The grammar record kind of tag T in category C.
template<typename C, typename T>
using kind_t = typename KindRecord<C, T>::type;

/// Category and tag of a grammar kind record.
template<typename X>
struct KindOf;
template<typename T>
struct KindOf<Concept<Family, T>>
{
    using category = ConceptTag;
    using tag = T;
};
template<typename T>
struct KindOf<Role<Family, T>>
{
    using category = RoleTag;
    using tag = T;
};
template<typename T>
struct KindOf<Boolean<Family, T>>
{
    using category = BooleanTag;
    using tag = T;
};
template<typename T>
struct KindOf<Numerical<Family, T>>
{
    using category = NumericalTag;
    using tag = T;
};

template<typename X>
concept KindRecordType = requires { typename KindOf<X>::tag; };

/// An argument of category C: a nested constructor or a non-terminal of C.
template<typename C>
using Argument = quon::Index<ConstructorOrNonTerminal<Family, C>>;

/// The argument of non-emptiness and count: a concept or a role argument.
using ConceptOrRoleArgument = quon::IndexVariant<Argument<ConceptTag>, Argument<RoleTag>>;

namespace detail {
template<typename C, typename Tags>
struct CategoryKinds;
template<typename C, typename... Ts>
struct CategoryKinds<C, quon::TypeList<Ts...>>
{
    using type = quon::TypeList<kind_t<C, Ts>...>;
    using variant = quon::IndexVariant<quon::Index<kind_t<C, Ts>>...>;
};
}

/// The kind records of category C in kind order (the tag order of its Constructor variant).
template<typename C>
using category_kinds_t = typename detail::CategoryKinds<C, category_kind_tags_t<Family, C>>::type;

template<typename C>
using constructor_variant_t = typename detail::CategoryKinds<C, category_kind_tags_t<Family, C>>::variant;

template<typename C>
using constructor_or_non_terminal_variant_t =
    quon::IndexVariant<quon::Index<Constructor<Family, C>>, quon::Index<NonTerminal<Family, C>>>;

template<template<typename, typename> typename Record>
using per_category_t = quon::TypeList<Record<Family, ConceptTag>, Record<Family, RoleTag>, Record<Family, BooleanTag>, Record<Family, NumericalTag>>;

/// The 49 kind records in kind order.
using KindRecords =
    quon::concat_t<category_kinds_t<ConceptTag>, category_kinds_t<RoleTag>, category_kinds_t<BooleanTag>, category_kinds_t<NumericalTag>>;

/// The 66 record kinds of a grammar constructor repository, in slot order.
using RecordKinds = quon::concat_t<KindRecords,
                                   per_category_t<Constructor>,
                                   per_category_t<ConstructorOrNonTerminal>,
                                   per_category_t<NonTerminal>,
                                   per_category_t<DerivationRule>,
                                   quon::TypeList<GrammarTag<Family>>>;

/// The 61 record kinds that Python sees as data and view classes, in data-class order.
using DataRecordKinds =
    quon::concat_t<KindRecords, per_category_t<Constructor>, per_category_t<NonTerminal>, per_category_t<ConstructorOrNonTerminal>>;

/// The same 61 kinds in view-class order: the category records first.
using ViewRecordKinds =
    quon::concat_t<per_category_t<Constructor>, per_category_t<NonTerminal>, per_category_t<ConstructorOrNonTerminal>, KindRecords>;

template<typename X>
using kind_shape_data_t =
    typename KindTraits<typename KindOf<X>::category, typename KindOf<X>::tag>::shape::template data<Argument, X>;

/// Category of a per-category record (Constructor, NonTerminal, ...).
template<typename X>
struct CategoryOf;
template<template<typename, typename> typename Record, typename C>
struct CategoryOf<Record<Family, C>>
{
    using type = C;
};
template<typename X>
using category_of_t = typename CategoryOf<X>::type;

/// The record kind an index type numbers.
template<typename I>
struct IndexTarget;
template<typename X>
struct IndexTarget<quon::Index<X>>
{
    using type = X;
};
template<typename I>
using index_target_t = typename IndexTarget<I>::type;

}

namespace quon {

template<typename T>
struct Data<velka::kr::dl::grammar::Concept<velka::kr::BaseFamilyTag, T>> :
    velka::kr::dl::grammar::kind_shape_data_t<velka::kr::dl::grammar::Concept<velka::kr::BaseFamilyTag, T>>
{
};
template<typename T>
struct Data<velka::kr::dl::grammar::Role<velka::kr::BaseFamilyTag, T>> :
    velka::kr::dl::grammar::kind_shape_data_t<velka::kr::dl::grammar::Role<velka::kr::BaseFamilyTag, T>>
{
};
template<typename T>
struct Data<velka::kr::dl::grammar::Boolean<velka::kr::BaseFamilyTag, T>> :
    velka::kr::dl::grammar::kind_shape_data_t<velka::kr::dl::grammar::Boolean<velka::kr::BaseFamilyTag, T>>
{
};
template<typename T>
struct Data<velka::kr::dl::grammar::Numerical<velka::kr::BaseFamilyTag, T>> :
    velka::kr::dl::grammar::kind_shape_data_t<velka::kr::dl::grammar::Numerical<velka::kr::BaseFamilyTag, T>>
{
};

namespace detail {
template<typename K, typename Variant>
struct GrammarConstructorDataOf;
template<typename K, typename... Is>
struct GrammarConstructorDataOf<K, IndexVariant<Is...>>
{
    using type = velka::kr::dl::semantics::ConstructorData<K, Is...>;
};
}

template<typename C>
struct Data<velka::kr::dl::grammar::Constructor<velka::kr::BaseFamilyTag, C>> :
    detail::GrammarConstructorDataOf<velka::kr::dl::grammar::Constructor<velka::kr::BaseFamilyTag, C>,
                                     velka::kr::dl::grammar::constructor_variant_t<C>>::type
{
};

template<typename C>
struct Data<velka::kr::dl::grammar::NonTerminal<velka::kr::BaseFamilyTag, C>>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::dl::grammar::NonTerminal<velka::kr::BaseFamilyTag, C>> index;
    std::string name;

    auto identifying_members() const { return std::tie(name); }
};

template<typename C>
struct Data<velka::kr::dl::grammar::ConstructorOrNonTerminal<velka::kr::BaseFamilyTag, C>>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::dl::grammar::ConstructorOrNonTerminal<velka::kr::BaseFamilyTag, C>> index;
    velka::kr::dl::grammar::constructor_or_non_terminal_variant_t<C> value;

    auto identifying_members() const { return std::tie(value); }
};

template<typename C>
struct Data<velka::kr::dl::grammar::DerivationRule<velka::kr::BaseFamilyTag, C>>
{
    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::dl::grammar::DerivationRule<velka::kr::BaseFamilyTag, C>> index;
    Index<velka::kr::dl::grammar::NonTerminal<velka::kr::BaseFamilyTag, C>> non_terminal;
    std::vector<velka::kr::dl::grammar::Argument<C>> alternatives;

    auto identifying_members() const { return std::tie(non_terminal, alternatives); }
};

template<>
struct Data<velka::kr::dl::grammar::GrammarTag<velka::kr::BaseFamilyTag>>
{
    template<typename C>
    using RuleList = std::vector<Index<velka::kr::dl::grammar::DerivationRule<velka::kr::BaseFamilyTag, C>>>;

    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::dl::grammar::GrammarTag<velka::kr::BaseFamilyTag>> index;
    RuleList<velka::kr::dl::ConceptTag> concept_rules;
    RuleList<velka::kr::dl::RoleTag> role_rules;
    RuleList<velka::kr::dl::BooleanTag> boolean_rules;
    RuleList<velka::kr::dl::NumericalTag> numerical_rules;

    auto identifying_members() const { return std::tie(concept_rules, role_rules, boolean_rules, numerical_rules); }

    template<typename C>
    const RuleList<C>& rules() const
    {
        return const_cast<Data&>(*this).rules<C>();
    }
    template<typename C>
    RuleList<C>& rules()
    {
        if constexpr (std::is_same_v<C, velka::kr::dl::ConceptTag>)
            return concept_rules;
        else if constexpr (std::is_same_v<C, velka::kr::dl::RoleTag>)
            return role_rules;
        else if constexpr (std::is_same_v<C, velka::kr::dl::BooleanTag>)
            return boolean_rules;
        else
            return numerical_rules;
    }
};

}
