#include "velka/kr/dl/grammar/text.hpp"

namespace velka::kr::dl::grammar {

template<typename X>
void GrammarText::append_kind(const quon::Data<X>& record, std::vector<TextPiece>& pieces) const
{
    language::append_kind_body<X>(pieces, record, m_repository.get_domain(), "", false);  // a constructor-or-non-terminal frames itself
}

void GrammarText::expand(const TextPending& pending, std::vector<TextPiece>& pieces) const
{
    pending.visit(
        [&](auto index)
        {
            using X = index_target_t<decltype(index)>;
            using C = category_of_t<X>;
            const auto& record = m_repository.get<X>(index);
            if constexpr (KindRecordType<X>)
                append_kind<X>(record, pieces);
            else if constexpr (std::is_same_v<X, Constructor<Family, C>>)
                record.value.visit(
                    [&](auto kind_index)
                    {
                        using K = index_target_t<decltype(kind_index)>;
                        append_kind<K>(m_repository.get<K>(kind_index), pieces);
                    });
            else
                record.value.visit(
                    [&](auto held)
                    {
                        if constexpr (std::is_same_v<decltype(held), quon::Index<NonTerminal<Family, C>>>)
                            pieces.push_back(TextPiece::text(m_repository.get<NonTerminal<Family, C>>(held).name));
                        else  // a constructor standing as an argument is framed
                            pieces.push_back(TextPiece::record(TextPending(held), true));
                    });
        });
}

std::string write_pieces(const ConstructorRepository& repository, std::vector<TextPiece> pieces)
{
    std::string out;
    const GrammarText policy(repository);
    for (auto& piece : pieces)
        language::write_text(out, std::move(piece), policy);
    return out;
}

std::string format_grammar(const ConstructorRepository& repository, quon::Index<GrammarTag<Family>> index)
{
    const auto& grammar = repository.get<GrammarTag<Family>>(index);
    std::string out = "(\n";
    quon::for_each_type(quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag> {},
                        [&]<typename C>()
                        {
                            for (const auto rule : grammar.rules<C>())
                            {
                                out += "    ";
                                out += format_derivation_rule<C>(repository, rule);
                                out += '\n';
                            }
                        });
    out += ")\n";
    return out;
}

}
