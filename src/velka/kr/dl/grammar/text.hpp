#pragma once

// The DL text of the grammar flavour. A constructor is its keyword followed by its
// fields, each after one blank; a constructor standing as an argument is framed in
// parentheses, a non-terminal is its bare name, predicate and object names are quoted
// as stored. Rule alternatives are written unframed (see format_grammar).

#include "velka/kr/dl/grammar/repository.hpp"
#include "velka/kr/dl/language/text.hpp"

#include <fmt/format.h>

#include <string>
#include <type_traits>
#include <vector>

namespace velka::kr::dl::grammar {

using language::bool_to_string;
using language::write_quoted;

/// The records a grammar text expands: category records, constructor-or-non-terminals
/// and kind records. Every view prints through it, so the writers of the kinds are
/// compiled once, in text.cpp.
using TextPending =
    language::index_variant_of_t<quon::concat_t<per_category_t<Constructor>, per_category_t<ConstructorOrNonTerminal>, KindRecords>>;

using TextPiece = language::TextPiece<TextPending>;

/// How the grammar flavour expands a pending record.
class GrammarText
{
public:
    explicit GrammarText(const ConstructorRepository& repository) : m_repository(repository) {}

    void expand(const TextPending& pending, std::vector<TextPiece>& pieces) const;

    template<typename X>
    void append_kind(const quon::Data<X>& record, std::vector<TextPiece>& pieces) const;

private:
    const ConstructorRepository& m_repository;
};

/// Writes the pieces and everything they expand to.
std::string write_pieces(const ConstructorRepository& repository, std::vector<TextPiece> pieces);

/// The text of a view: a framed constructor for the kind and category views, the bare
/// name for a non-terminal, and either of the two for a constructor-or-non-terminal.
template<typename X>
std::string to_text(const View<X>& view)
{
    if constexpr (std::is_same_v<X, NonTerminal<Family, category_of_t<X>>>)
        return get_data(view).name;
    else
    {
        constexpr bool framed = !std::is_same_v<X, ConstructorOrNonTerminal<Family, category_of_t<X>>>;
        return write_pieces(view.get_repository(), { TextPiece::record(TextPending(view.get_index()), framed) });
    }
}

/// One rule: "(name (alternative or alternative ...))" with unframed alternatives, or
/// "(category name (...))" when `name_category` is set.
template<typename C>
std::string format_derivation_rule(const ConstructorRepository& repository, quon::Index<DerivationRule<Family, C>> index, bool name_category = false)
{
    const auto& rule = repository.get<DerivationRule<Family, C>>(index);
    std::vector<TextPiece> pieces;
    std::string head = "(";
    if (name_category)
    {
        head += language::category_name(language::category_of<C>());
        head += ' ';
    }
    pieces.push_back(TextPiece::text(head + repository.get<NonTerminal<Family, C>>(rule.non_terminal).name + " ("));
    bool first = true;
    for (const auto alternative : rule.alternatives)
    {
        if (!first)
            pieces.push_back(TextPiece::text(" or "));
        first = false;
        const auto& record = repository.get<ConstructorOrNonTerminal<Family, C>>(alternative);
        record.value.visit(
            [&](auto held)
            {
                if constexpr (std::is_same_v<decltype(held), quon::Index<NonTerminal<Family, C>>>)
                    pieces.push_back(TextPiece::text(repository.get<NonTerminal<Family, C>>(held).name));
                else
                    pieces.push_back(TextPiece::record(TextPending(held), false));
            });
    }
    pieces.push_back(TextPiece::text("))"));
    return write_pieces(repository, std::move(pieces));
}

/// The grammar listing: "(\n", one line "    rule\n" per rule (concept rules, then role,
/// boolean and numerical rules, each in stored order), then ")\n". Rules that derive each
/// other's non-terminals form a group of one category; where the rest of the listing
/// cannot tell a group's category, its first rule names it and the reader infers the
/// others from that one.
std::string format_grammar(const ConstructorRepository& repository, quon::Index<GrammarTag<Family>> index);

inline std::string to_text(const GrammarView& view) { return format_grammar(view.get_repository(), view.get_index()); }

}

template<typename X>
struct fmt::formatter<velka::kr::dl::grammar::View<X>> : fmt::formatter<std::string_view>
{
    template<typename Context>
    auto format(const velka::kr::dl::grammar::View<X>& view, Context& ctx) const
    {
        return fmt::formatter<std::string_view>::format(velka::kr::dl::grammar::to_text(view), ctx);
    }
};
