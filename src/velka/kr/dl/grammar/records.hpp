#pragma once

// Records of the grammar flavour. A repository holds, in slot order: the 49 kind
// records, per category the Constructor, ConstructorOrNonTerminal and NonTerminal
// records, the four DerivationRule kinds and the grammar records.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/grammar/kind_records.hpp"
#include "velka/kr/dl/language/records.hpp"

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::grammar {

using language::index_target_t;
using language::IndexTarget;
using language::KindOf;
using language::KindRecordType;
using language::is_kind_of_tag;
using language::kind_keyword;
using language::record_name;
using language::text_omits_true_polarity;

/// The fields of record kind X after its index, in record order.
template<typename X>
constexpr auto record_fields()
{
    return quon::Data<X>::fields();
}

/// An argument of category C: a nested constructor or a non-terminal of C.
template<typename C>
using Argument = GrammarFlavour::argument<C>;

/// The argument of non-emptiness and count: a concept or a role argument.
using ConceptOrRoleArgument = quon::IndexVariant<Argument<ConceptTag>, Argument<RoleTag>>;

template<typename C>
using constructor_or_non_terminal_variant_t =
    quon::IndexVariant<quon::Index<Constructor<Family, C>>, quon::Index<NonTerminal<Family, C>>>;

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
using kind_shape_data_t = language::kind_shape_data_t<X>;

/// Category of a per-category record (Constructor, NonTerminal, ...).
template<typename X>
struct CategoryOf
{
    using type = typename X::category;
};
template<typename X>
using category_of_t = typename CategoryOf<X>::type;

}

namespace quon {

template<typename C>
struct Data<velka::kr::dl::grammar::ConstructorOrNonTerminal<velka::kr::BaseFamilyTag, C>> :
    velka::kr::dl::language::VariantData<velka::kr::dl::grammar::ConstructorOrNonTerminal<velka::kr::BaseFamilyTag, C>,
                                         quon::Index<velka::kr::dl::grammar::Constructor<velka::kr::BaseFamilyTag, C>>,
                                         quon::Index<velka::kr::dl::grammar::NonTerminal<velka::kr::BaseFamilyTag, C>>>
{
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
