/*
 * Defines the two rule records and the grammar record of the normal-form flavour, the lists that
 * fix their slot order, and the quon::Data layouts that hold their fields. A derivation rule links
 * a non-terminal to a constructor, and a substitution rule links a non-terminal to another
 * non-terminal of the same category. The grammar record keeps, per category, one vector of
 * derivation rule indices and one of substitution rule indices. Typed accessors pick among those
 * eight vectors by category tag at compile time.
 */
#pragma once

// Records of the normal-form grammar flavour. No constructor nests another: every
// argument of a kind record is a non-terminal of the argument's category. A repository
// holds, in slot order: the 49 kind records, per category the Constructor records, the
// NonTerminal records, the DerivationRule records (non-terminal -> constructor) and the
// SubstitutionRule records (non-terminal -> non-terminal), then the grammar records.

#include "quon/data.hpp"
#include "quon/index.hpp"
#include "quon/index_variant.hpp"
#include "quon/type_list.hpp"
#include "velka/kr/dl/language/grammar_records.hpp"
#include "velka/kr/dl/language/records.hpp"

#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::cnf_grammar {

VELKA_DL_GRAMMAR_FLAVOUR(CnfGrammarFlavour, NonTerminal);

// The record declares no fields; the Data specialization below stores the defining non-terminal
// lhs and the non-terminal rhs it stands for, both of category C.
template<typename F, typename C>
struct SubstitutionRule : language::CategoryRecordBase<CnfGrammarFlavour, C>
{
    static constexpr std::string_view name_suffix = "SubstitutionRule";
};
// An empty tag whose stored fields are the eight rule vectors of the Data specialization below.
template<typename F>
struct Grammar
{
};

/// The 66 record kinds of a normal-form constructor repository, in slot order.
using RecordKinds = quon::concat_t<KindRecords,
                                   per_category_t<Constructor>,
                                   per_category_t<NonTerminal>,
                                   per_category_t<DerivationRule>,
                                   per_category_t<SubstitutionRule>,
                                   quon::TypeList<Grammar<Family>>>;

/// The 57 record kinds of the data classes, in their order.
using DataRecordKinds = quon::concat_t<KindRecords, per_category_t<Constructor>, per_category_t<NonTerminal>>;

/// The 58 record kinds of the index classes, in their order.
using IndexRecordKinds = quon::concat_t<DataRecordKinds, quon::TypeList<Grammar<Family>>>;

/// The 57 record kinds of the view classes, in their order: the category records first.
using ViewRecordKinds = quon::concat_t<per_category_t<Constructor>, per_category_t<NonTerminal>, KindRecords>;

// These aliases fix the family to Family, so code in this namespace names indices by category
// alone.
template<typename C>
using NonTerminalIndex = quon::Index<NonTerminal<Family, C>>;
template<typename C>
using ConstructorIndex = quon::Index<Constructor<Family, C>>;
template<typename C>
using DerivationRuleIndex = quon::Index<DerivationRule<Family, C>>;
template<typename C>
using SubstitutionRuleIndex = quon::Index<SubstitutionRule<Family, C>>;
using GrammarIndex = quon::Index<Grammar<Family>>;

}

namespace quon {

// identifying_members ties lhs and rhs only, leaving out index, so a rule is told apart by the
// pair it links and not by its slot.
template<typename C>
struct Data<velka::kr::dl::cnf_grammar::DerivationRule<velka::kr::BaseFamilyTag, C>>
{
    Index<velka::kr::dl::cnf_grammar::DerivationRule<velka::kr::BaseFamilyTag, C>> index;
    velka::kr::dl::cnf_grammar::NonTerminalIndex<C> lhs;
    velka::kr::dl::cnf_grammar::ConstructorIndex<C> rhs;

    auto identifying_members() const { return std::tie(lhs, rhs); }
};

template<typename C>
struct Data<velka::kr::dl::cnf_grammar::SubstitutionRule<velka::kr::BaseFamilyTag, C>>
{
    Index<velka::kr::dl::cnf_grammar::SubstitutionRule<velka::kr::BaseFamilyTag, C>> index;
    velka::kr::dl::cnf_grammar::NonTerminalIndex<C> lhs;
    velka::kr::dl::cnf_grammar::NonTerminalIndex<C> rhs;

    auto identifying_members() const { return std::tie(lhs, rhs); }
};

// Derivation and substitution rules are stored in separate vectors per category, so each
// category's rules of one kind keep their own insertion order.
template<>
struct Data<velka::kr::dl::cnf_grammar::Grammar<velka::kr::BaseFamilyTag>>
{
    template<typename C>
    using DerivationRules = std::vector<velka::kr::dl::cnf_grammar::DerivationRuleIndex<C>>;
    template<typename C>
    using SubstitutionRules = std::vector<velka::kr::dl::cnf_grammar::SubstitutionRuleIndex<C>>;

    static constexpr bool uses_pointer_table = true;

    Index<velka::kr::dl::cnf_grammar::Grammar<velka::kr::BaseFamilyTag>> index;
    DerivationRules<velka::kr::dl::ConceptTag> concept_derivation_rules;
    DerivationRules<velka::kr::dl::RoleTag> role_derivation_rules;
    DerivationRules<velka::kr::dl::BooleanTag> boolean_derivation_rules;
    DerivationRules<velka::kr::dl::NumericalTag> numerical_derivation_rules;
    SubstitutionRules<velka::kr::dl::ConceptTag> concept_substitution_rules;
    SubstitutionRules<velka::kr::dl::RoleTag> role_substitution_rules;
    SubstitutionRules<velka::kr::dl::BooleanTag> boolean_substitution_rules;
    SubstitutionRules<velka::kr::dl::NumericalTag> numerical_substitution_rules;

    // Every field except index is tied here, so two grammars differ whenever any of the eight rule
    // vectors differs.
    auto identifying_members() const
    {
        return std::tie(concept_derivation_rules,
                        role_derivation_rules,
                        boolean_derivation_rules,
                        numerical_derivation_rules,
                        concept_substitution_rules,
                        role_substitution_rules,
                        boolean_substitution_rules,
                        numerical_substitution_rules);
    }

    // Any tag other than concept, role or boolean falls through to the numerical vector, so the
    // final else also serves NumericalTag.
    template<typename C>
    DerivationRules<C>& derivation_rules()
    {
        if constexpr (std::is_same_v<C, velka::kr::dl::ConceptTag>)
            return concept_derivation_rules;
        else if constexpr (std::is_same_v<C, velka::kr::dl::RoleTag>)
            return role_derivation_rules;
        else if constexpr (std::is_same_v<C, velka::kr::dl::BooleanTag>)
            return boolean_derivation_rules;
        else
            return numerical_derivation_rules;
    }
    // This reads through the non-const overload; the const_cast only selects the member, and the
    // result goes back as a const reference, so nothing is written.
    template<typename C>
    const DerivationRules<C>& derivation_rules() const
    {
        return const_cast<Data&>(*this).derivation_rules<C>();
    }
    template<typename C>
    SubstitutionRules<C>& substitution_rules()
    {
        if constexpr (std::is_same_v<C, velka::kr::dl::ConceptTag>)
            return concept_substitution_rules;
        else if constexpr (std::is_same_v<C, velka::kr::dl::RoleTag>)
            return role_substitution_rules;
        else if constexpr (std::is_same_v<C, velka::kr::dl::BooleanTag>)
            return boolean_substitution_rules;
        else
            return numerical_substitution_rules;
    }
    template<typename C>
    const SubstitutionRules<C>& substitution_rules() const
    {
        return const_cast<Data&>(*this).substitution_rules<C>();
    }
};

}
