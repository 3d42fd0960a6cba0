#pragma once

// The record kinds of the grammar flavour. Every argument of a grammar constructor is a
// ConstructorOrNonTerminal index, so a rule alternative can nest constructors and refer
// to non-terminals at any depth.

#include "quon/index.hpp"
#include "velka/kr/dl/language/records.hpp"

#include <string_view>

namespace velka::kr::dl::grammar {

using Family = BaseFamilyTag;

struct GrammarFlavour;

template<typename F, typename T>
struct Concept : language::KindRecordBase<GrammarFlavour, ConceptTag, T>
{
};
template<typename F, typename T>
struct Role : language::KindRecordBase<GrammarFlavour, RoleTag, T>
{
};
template<typename F, typename T>
struct Boolean : language::KindRecordBase<GrammarFlavour, BooleanTag, T>
{
};
template<typename F, typename T>
struct Numerical : language::KindRecordBase<GrammarFlavour, NumericalTag, T>
{
};
template<typename F, typename C>
struct Constructor : language::ConstructorRecordBase<GrammarFlavour, C>
{
};
template<typename F, typename C>
struct NonTerminal : language::CategoryRecordBase<GrammarFlavour, C>
{
    static constexpr std::string_view name_suffix = "NonTerminal";
};
template<typename F, typename C>
struct ConstructorOrNonTerminal : language::CategoryRecordBase<GrammarFlavour, C>
{
    static constexpr std::string_view name_suffix = "ConstructorOrNonTerminal";
};
template<typename F, typename C>
struct DerivationRule : language::CategoryRecordBase<GrammarFlavour, C>
{
    static constexpr std::string_view name_suffix = "DerivationRule";
};
template<typename F>
struct GrammarTag
{
};

struct GrammarFlavour
{
    using family = Family;
    template<typename C, typename T>
    using kind = typename language::KindTemplates<Concept, Role, Boolean, Numerical, Family>::template Pick<C, T>::type;
    template<typename C>
    using constructor = Constructor<Family, C>;
    template<typename C>
    using argument = quon::Index<ConstructorOrNonTerminal<Family, C>>;
};

}
