/*
 * Renders normal-form records and grammars as DL text. CnfGrammarText is the expander that
 * language::write_text calls for each pending record. record_text chooses whether a record is
 * framed, and the rule formatters and format_cnf_grammar build strings from non-terminal names and
 * write output. The end of the file instantiates the two rule formatters for the four categories
 * declared in text.hpp.
 */
#include "velka/kr/dl/cnf_grammar/text.hpp"

#include <utility>
#include <vector>

namespace velka::kr::dl::cnf_grammar {
namespace {

using TextPiece = language::TextPiece<TextPending>;

class CnfGrammarText
{
public:
    explicit CnfGrammarText(const ConstructorRepository& repository) : m_repository(repository) {}

    // X is the record type the visited index targets, and it picks one of three outputs.
    void expand(const TextPending& pending, std::vector<TextPiece>& pieces) const
    {
        pending.visit(
            [&](auto index)
            {
                using X = language::index_target_t<std::remove_cvref_t<decltype(index)>>;
                const auto& record = m_repository.get<X>(index);
                if constexpr (language::KindRecordType<X>)
                    language::append_kind_body<X>(pieces, record, m_repository.get_domain(), "", false);
                else if constexpr (std::is_same_v<X, NonTerminal<Family, language::category_of_t<X>>>)
                    pieces.push_back(TextPiece::text(record.name));
                else
                    record.value.visit(
                        [&](auto kind_index)
                        {
                            using K = language::index_target_t<std::remove_cvref_t<decltype(kind_index)>>;
                            language::append_kind_body<K>(pieces, m_repository.get<K>(kind_index), m_repository.get_domain(), "", false);
                        });
            });
    }

private:
    // Held by reference, so the repository must outlive the expander; in write the expander is a
    // temporary that lives only for the single write_text call.
    const ConstructorRepository& m_repository;
};

std::string write(const ConstructorRepository& repository, TextPending record, bool framed)
{
    std::string out;
    language::write_text(out, TextPiece::record(record, framed), CnfGrammarText(repository));
    return out;
}

template<typename X>
constexpr bool is_non_terminal_v = false;
template<typename C>
constexpr bool is_non_terminal_v<NonTerminal<Family, C>> = true;

}

std::string record_text(const ConstructorRepository& repository, TextPending record)
{
    // Only non-terminals print unframed, as their bare name; every kind or constructor record is
    // framed.
    const bool framed = record.visit([](auto index) { return !is_non_terminal_v<language::index_target_t<std::remove_cvref_t<decltype(index)>>>; });
    return write(repository, record, framed);
}

template<typename C>
std::string format_derivation_rule(const ConstructorRepository& repository, DerivationRuleIndex<C> index)
{
    const auto& rule = repository.get<DerivationRule<Family, C>>(index);
    // The constructor is written framed after the left non-terminal's name. For example, a rule
    // from a non-terminal named c gives "(c " followed by the framed constructor and then ")".
    return "(" + repository.get<NonTerminal<Family, C>>(rule.lhs).name + " " + write(repository, TextPending(rule.rhs), true) + ")";
}

template<typename C>
std::string format_substitution_rule(const ConstructorRepository& repository, SubstitutionRuleIndex<C> index)
{
    const auto& rule = repository.get<SubstitutionRule<Family, C>>(index);
    // The right-hand name gets its own parentheses, so a rule from c to d prints "(c (d))".
    return "(" + repository.get<NonTerminal<Family, C>>(rule.lhs).name + " (" + repository.get<NonTerminal<Family, C>>(rule.rhs).name + "))";
}

std::string format_cnf_grammar(const ConstructorRepository& repository, GrammarIndex index)
{
    const auto& grammar = repository.get<Grammar<Family>>(index);
    std::string out = "(\n";
    // Each rule line is indented by four spaces and ends in a newline.
    const auto line = [&](std::string text)
    {
        out += "    ";
        out += text;
        out += '\n';
    };
    // The two passes over Categories put every derivation rule before any substitution rule, with
    // the categories in the order Categories lists them.
    quon::for_each_type(Categories {},
                        [&]<typename C>()
                        {
                            for (const auto rule : grammar.template derivation_rules<C>())
                                line(format_derivation_rule<C>(repository, rule));
                        });
    quon::for_each_type(Categories {},
                        [&]<typename C>()
                        {
                            for (const auto rule : grammar.template substitution_rules<C>())
                                line(format_substitution_rule<C>(repository, rule));
                        });
    out += ")\n";
    return out;
}

// The formatter templates are defined only in this file, so each category's instantiation must be
// emitted here for callers of text.hpp to link.
#define VELKA_CNF_RULE_TEXT(C)                                                                                              \
    template std::string format_derivation_rule<C>(const ConstructorRepository&, DerivationRuleIndex<C>);                  \
    template std::string format_substitution_rule<C>(const ConstructorRepository&, SubstitutionRuleIndex<C>);
VELKA_CNF_RULE_TEXT(ConceptTag)
VELKA_CNF_RULE_TEXT(RoleTag)
VELKA_CNF_RULE_TEXT(BooleanTag)
VELKA_CNF_RULE_TEXT(NumericalTag)
#undef VELKA_CNF_RULE_TEXT

}
