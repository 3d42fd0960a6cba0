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

/// The records a grammar text expands: category records and constructor-or-non-terminals.
using TextPending = quon::IndexVariant<quon::Index<Constructor<Family, ConceptTag>>,
                                       quon::Index<Constructor<Family, RoleTag>>,
                                       quon::Index<Constructor<Family, BooleanTag>>,
                                       quon::Index<Constructor<Family, NumericalTag>>,
                                       Argument<ConceptTag>,
                                       Argument<RoleTag>,
                                       Argument<BooleanTag>,
                                       Argument<NumericalTag>>;

using TextPiece = language::TextPiece<TextPending>;

/// How the grammar flavour expands a pending record.
class GrammarText
{
public:
    explicit GrammarText(const ConstructorRepository& repository) : m_repository(repository) {}

    void expand(const TextPending& pending, std::vector<TextPiece>& pieces) const;

    template<typename X>
    void append_kind(const quon::Data<X>& record, std::vector<TextPiece>& pieces) const
    {
        language::append_kind_body<X>(pieces, record, m_repository.get_domain(), "", false);  // a constructor-or-non-terminal frames itself
    }

private:
    const ConstructorRepository& m_repository;
};

/// Writes the pieces and everything they expand to.
std::string write_pieces(const ConstructorRepository& repository, std::vector<TextPiece> pieces);

/// Text of a kind record, unframed.
template<typename X>
std::string kind_body_text(const ConstructorRepository& repository, const quon::Data<X>& record)
{
    std::vector<TextPiece> pieces;
    GrammarText(repository).append_kind(record, pieces);
    return write_pieces(repository, std::move(pieces));
}

/// The text of a view: a framed constructor for the kind and category views, the bare
/// name for a non-terminal, and either of the two for a constructor-or-non-terminal.
template<typename X>
std::string to_text(const View<X>& view)
{
    const auto& repository = view.get_repository();
    if constexpr (KindRecordType<X>)
        return "(" + kind_body_text<X>(repository, get_data(view)) + ")";
    else if constexpr (std::is_same_v<X, NonTerminal<Family, category_of_t<X>>>)
        return get_data(view).name;
    else
    {
        constexpr bool framed = std::is_same_v<X, Constructor<Family, category_of_t<X>>>;
        return write_pieces(repository, { TextPiece::record(TextPending(view.get_index()), framed) });
    }
}

/// One rule: "(name (alternative or alternative ...))" with unframed alternatives.
template<typename C>
std::string format_derivation_rule(const ConstructorRepository& repository, quon::Index<DerivationRule<Family, C>> index)
{
    const auto& rule = repository.get<DerivationRule<Family, C>>(index);
    std::vector<TextPiece> pieces;
    pieces.push_back(TextPiece::text("(" + repository.get<NonTerminal<Family, C>>(rule.non_terminal).name + " ("));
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
/// boolean and numerical rules, each in stored order), then ")\n".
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
