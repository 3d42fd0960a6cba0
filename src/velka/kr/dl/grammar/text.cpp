/*
 * Turns grammar records into DL text. GrammarText is the expansion policy that write_pieces passes
 * to the language kit's write_text, and each pending record expands into text or into further
 * record pieces. For a whole grammar, format_grammar first runs UntoldCategories, a union-find
 * over non-terminal names, to learn which rule groups the reader could not place in a category. It
 * then prints each rule, asking for a category marker in the same order it prints.
 */
#include "velka/kr/dl/grammar/text.hpp"

#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velka::kr::dl::grammar {

template<typename X>
void GrammarText::append_kind(const quon::Data<X>& record, std::vector<TextPiece>& pieces) const
{
    language::append_kind_body<X>(pieces, record, m_repository.get_domain(), "", false);  // a constructor-or-non-terminal frames itself
}

// A kind record is written directly; a Constructor first resolves the kind record it holds; a
// ConstructorOrNonTerminal yields either the non-terminal's bare name or a new record piece that
// write_text expands in turn.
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
                        // Only a constructor is queued, framed so it prints in parentheses inside
                        // its parent.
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

namespace {

using AnyArgument = language::index_variant_of_t<per_category_t<ConstructorOrNonTerminal>>;

/// Which rules of a grammar need a category marker for the listing to read back,
/// inferring as the reader does: a rule that derives a constructor, and a non-terminal
/// standing as a concept or role argument, decide a category; rules that derive each
/// other's non-terminals share theirs, so one marker tells a whole group. Groups left
/// undecided get one marker each, on the first of their rules asked about.
class UntoldCategories
{
public:
    // Works in three passes: link each rule's head to its non-terminal alternatives and mark heads
    // deriving a constructor, queuing that constructor's arguments; drain the queue, marking
    // non-terminals used as concept or role arguments; then lift the marks to group roots.
    UntoldCategories(const ConstructorRepository& repository, const quon::Data<GrammarTag<Family>>& grammar) : m_repository(repository)
    {
        quon::for_each_type(quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag> {},
                            [&]<typename C>()
                            {
                                for (const auto rule_index : grammar.rules<C>())
                                {
                                    const auto& rule = repository.get<DerivationRule<Family, C>>(rule_index);
                                    const auto head = id(rule.non_terminal);
                                    for (const auto alternative : rule.alternatives)
                                        repository.get<ConstructorOrNonTerminal<Family, C>>(alternative)
                                            .value.visit(
                                                [&](auto held)
                                                {
                                                    // Example: concept rule A (B or X), with X a
                                                    // constructor, unites A and B and marks A, so after
                                                    // the last pass neither A's nor B's rule gets a
                                                    // marker.
                                                    if constexpr (std::is_same_v<decltype(held), quon::Index<NonTerminal<Family, C>>>)
                                                        unite(head, id(held));
                                                    else
                                                    {
                                                        m_told[head] = true;
                                                        push_arguments(held);
                                                    }
                                                });
                                }
                            });
        // The queue is worked as a stack; nested constructors add their own arguments, and
        // m_walked stops a constructor reached twice from being walked again.
        while (!m_pending.empty())
        {
            const auto [argument, decides] = m_pending.back();
            m_pending.pop_back();
            argument.visit(
                [&](auto index)
                {
                    using X = index_target_t<decltype(index)>;
                    using C = category_of_t<X>;
                    m_repository.get<X>(index).value.visit(
                        [&](auto held)
                        {
                            if constexpr (std::is_same_v<decltype(held), quon::Index<NonTerminal<Family, C>>>)
                            {
                                // A field that takes either a concept or a role tells nothing
                                // about the category of a non-terminal standing in it.
                                if (decides)
                                    m_told[id(held)] = true;
                            }
                            else
                                push_arguments(held);
                        });
                });
        }
        // Marks sit on single ids until now; lifting them after every union lets names_category
        // look at the root alone.
        for (std::size_t i = 0; i < m_parent.size(); ++i)
            if (m_told[i])
                m_told[root(i)] = true;
    }

    /// Whether the rule of `non_terminal`, printed next, names its category; the rules
    /// of its group printed after it are then told by this one.
    template<typename C>
    bool names_category(quon::Index<NonTerminal<Family, C>> non_terminal)
    {
        // Example: boolean rules N (M) and M (N) with no constructor form one undecided group;
        // asking for N returns true and marks the group, then asking for M returns false.
        const auto group = root(id(non_terminal));
        if (m_told[group])
            return false;
        m_told[group] = true;
        return true;
    }

private:
    template<typename C>
    std::size_t id(quon::Index<NonTerminal<Family, C>> non_terminal)
    {
        // Ids go by name in order of first sight, each new one its own root and unmarked; a name
        // seen again, in any category, gets its earlier id.
        const auto [it, added] = m_ids.emplace(m_repository.get<NonTerminal<Family, C>>(non_terminal).name, m_parent.size());
        if (added)
        {
            m_parent.push_back(it->second);
            m_told.push_back(false);
        }
        return it->second;
    }

    std::size_t root(std::size_t i)
    {
        // Path halving: each step points i at its grandparent, shortening later searches.
        while (m_parent[i] != i)
            i = m_parent[i] = m_parent[m_parent[i]];
        return i;
    }

    // b's root is hung under a's; when they already share one, this sets the root to itself and
    // changes nothing.
    void unite(std::size_t a, std::size_t b) { m_parent[root(b)] = root(a); }

    /// Queues the arguments of a constructor, each once.
    template<typename C>
    void push_arguments(quon::Index<Constructor<Family, C>> constructor)
    {
        // Pairing the category number with the index value keeps equal values of different
        // categories apart.
        if (!m_walked.emplace(std::size_t(language::category_of<C>()), constructor.value).second)
            return;
        m_repository.get<Constructor<Family, C>>(constructor)
            .value.visit(
                [&](auto kind_index)
                {
                    using X = index_target_t<decltype(kind_index)>;
                    const auto& record = m_repository.get<X>(kind_index);
                    language::for_each_field<quon::Data<X>>(
                        [&](const auto& field)
                        {
                            using M = typename std::remove_cvref_t<decltype(field)>::member_type;
                            constexpr auto kind = language::field_kind_v<M>;
                            // Fields of one fixed category are queued as deciding; the
                            // concept-or-role variant is unwrapped and its argument queued as not
                            // deciding.
                            if constexpr (kind == language::FieldKind::concept_argument || kind == language::FieldKind::role_argument)
                                m_pending.emplace_back(AnyArgument(record.*(field.member)), true);
                            else if constexpr (kind == language::FieldKind::concept_or_role_argument)
                                (record.*(field.member)).visit([&](auto argument) { m_pending.emplace_back(AnyArgument(argument), false); });
                        });
                });
    }

    const ConstructorRepository& m_repository;
    std::unordered_map<std::string, std::size_t> m_ids;
    std::vector<std::size_t> m_parent;
    std::vector<bool> m_told;
    std::vector<std::pair<AnyArgument, bool>> m_pending;  // an argument, and whether its use decides a category
    std::set<std::pair<std::size_t, std::uint32_t>> m_walked;
};

}

std::string format_grammar(const ConstructorRepository& repository, quon::Index<GrammarTag<Family>> index)
{
    const auto& grammar = repository.get<GrammarTag<Family>>(index);
    // The whole grammar is analysed before printing, since a group can be decided by a rule
    // printed after it.
    UntoldCategories untold(repository, grammar);
    std::string out = "(\n";
    quon::for_each_type(quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag> {},
                        [&]<typename C>()
                        {
                            for (const auto rule : grammar.rules<C>())
                            {
                                out += "    ";
                                // Rules are asked in print order, the order the analysis also
                                // walked, so an undecided group's marker lands on its first
                                // printed rule.
                                out += format_derivation_rule<C>(repository, rule, untold.names_category(repository.get<DerivationRule<Family, C>>(rule).non_terminal));
                                out += '\n';
                            }
                        });
    out += ")\n";
    return out;
}

}
