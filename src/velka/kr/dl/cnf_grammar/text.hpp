#pragma once

// The DL text of the normal-form flavour: a kind or category view prints as its
// constructor framed in parentheses, whose arguments are bare non-terminal names; a
// non-terminal view prints its name. The grammar listing prints one rule a line: a
// derivation rule as "(name (constructor))", a substitution rule as "(name (name))".

#include "velka/kr/dl/cnf_grammar/repository.hpp"
#include "velka/kr/dl/language/text.hpp"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <type_traits>

namespace velka::kr::dl::cnf_grammar {

/// The records the text of a view expands. Every view prints through it, so the writers
/// of the kinds are compiled once, in text.cpp.
using TextPending = language::index_variant_of_t<quon::concat_t<per_category_t<Constructor>, per_category_t<NonTerminal>, KindRecords>>;

/// The text of a record: a framed constructor, or the bare name of a non-terminal.
std::string record_text(const ConstructorRepository& repository, TextPending record);

template<typename X>
std::string to_text(const View<X>& view)
{
    return record_text(view.get_repository(), TextPending(view.get_index()));
}

/// "(name (constructor))": the rule's non-terminal and its constructor.
template<typename C>
std::string format_derivation_rule(const ConstructorRepository& repository, DerivationRuleIndex<C> index);

/// "(name (name))": the rule's non-terminal and the one it stands for.
template<typename C>
std::string format_substitution_rule(const ConstructorRepository& repository, SubstitutionRuleIndex<C> index);

/// The listing: "(\n", one line "    rule\n" per rule (the derivation rules of concepts,
/// roles, booleans and numericals, then their substitution rules, each in stored order),
/// then ")\n".
std::string format_cnf_grammar(const ConstructorRepository& repository, GrammarIndex index);

inline std::string to_text(const GrammarView& view) { return format_cnf_grammar(view.get_repository(), view.get_index()); }

}

template<typename X>
struct fmt::formatter<velka::kr::dl::cnf_grammar::View<X>> : fmt::formatter<std::string_view>
{
    template<typename Context>
    auto format(const velka::kr::dl::cnf_grammar::View<X>& view, Context& ctx) const
    {
        return fmt::formatter<std::string_view>::format(velka::kr::dl::cnf_grammar::to_text(view), ctx);
    }
};
