#pragma once

// What the two grammar flavours (grammars as written and their normal form) share: the
// base family, the kind record templates Concept, Role, Boolean and Numerical, the
// category record Constructor, the per-category NonTerminal (a name) and DerivationRule
// records, the flavour type, and the aliases over them. A flavour declares these with
// VELKA_DL_GRAMMAR_FLAVOUR in its own namespace, then adds what differs: the argument
// record, the Data of its rules and grammar, its further records. A macro, because the
// records must be class templates of each flavour's namespace: each flavour's records are
// types of their own, and a template can only alias, not declare, them there.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/language/records.hpp"

#include <string_view>

namespace velka::kr::dl::language {

template<typename Flavour, typename C>
struct NonTerminalRecordBase : CategoryRecordBase<Flavour, C>
{
    static constexpr bool is_dl_non_terminal_record = true;
    static constexpr std::string_view name_suffix = "NonTerminal";
};

template<typename Flavour, typename C>
struct DerivationRuleRecordBase : CategoryRecordBase<Flavour, C>
{
    static constexpr std::string_view name_suffix = "DerivationRule";
};

template<typename X>
concept NonTerminalRecordType = requires { requires X::is_dl_non_terminal_record; };

}

namespace quon {

template<velka::kr::dl::language::NonTerminalRecordType X>
struct Data<X> : velka::kr::dl::language::NameData<X>
{
};

}

// FLAVOUR names the flavour type to declare; ARGUMENT<F, C> is the record that a
// constructor argument of category C indexes, declared before (or NonTerminal).
#define VELKA_DL_GRAMMAR_FLAVOUR(FLAVOUR, ARGUMENT) \
    using Family = ::velka::kr::BaseFamilyTag; \
    struct FLAVOUR; \
    template<typename F, typename T> \
    struct Concept : ::velka::kr::dl::language::KindRecordBase<FLAVOUR, ::velka::kr::dl::ConceptTag, T> {}; \
    template<typename F, typename T> \
    struct Role : ::velka::kr::dl::language::KindRecordBase<FLAVOUR, ::velka::kr::dl::RoleTag, T> {}; \
    template<typename F, typename T> \
    struct Boolean : ::velka::kr::dl::language::KindRecordBase<FLAVOUR, ::velka::kr::dl::BooleanTag, T> {}; \
    template<typename F, typename T> \
    struct Numerical : ::velka::kr::dl::language::KindRecordBase<FLAVOUR, ::velka::kr::dl::NumericalTag, T> {}; \
    template<typename F, typename C> \
    struct Constructor : ::velka::kr::dl::language::ConstructorRecordBase<FLAVOUR, C> {}; \
    template<typename F, typename C> \
    struct NonTerminal : ::velka::kr::dl::language::NonTerminalRecordBase<FLAVOUR, C> {}; \
    template<typename F, typename C> \
    struct DerivationRule : ::velka::kr::dl::language::DerivationRuleRecordBase<FLAVOUR, C> {}; \
    struct FLAVOUR \
    { \
        using family = Family; \
        template<typename C, typename T> \
        using kind = typename ::velka::kr::dl::language::KindTemplates<Concept, Role, Boolean, Numerical, Family>::template Pick<C, T>::type; \
        template<typename C> \
        using constructor = Constructor<Family, C>; \
        template<typename C> \
        using argument = ::quon::Index<ARGUMENT<Family, C>>; \
    }; \
    /* The record kind of tag T in category C. */ \
    template<typename C, typename T> \
    using kind_t = ::velka::kr::dl::language::kind_t<FLAVOUR, C, T>; \
    /* The kind records of category C in kind order (the tag order of its Constructor variant). */ \
    template<typename C> \
    using category_kinds_t = ::velka::kr::dl::language::category_kinds_t<FLAVOUR, C>; \
    template<typename C> \
    using constructor_variant_t = ::velka::kr::dl::language::constructor_variant_t<FLAVOUR, C>; \
    template<template<typename, typename> typename Record> \
    using per_category_t = ::quon::TypeList<Record<Family, ::velka::kr::dl::ConceptTag>, Record<Family, ::velka::kr::dl::RoleTag>, \
                                            Record<Family, ::velka::kr::dl::BooleanTag>, Record<Family, ::velka::kr::dl::NumericalTag>>; \
    /* The 49 kind records in kind order. */ \
    using KindRecords = ::velka::kr::dl::language::kind_records_t<FLAVOUR>; \
    static_assert(true)
