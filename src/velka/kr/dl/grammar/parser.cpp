/*
 * Turns a grammar description into grammar records in a constructor repository, in two stages.
 * Reader follows only the rule brackets and hands each constructor to the shared DL constructor
 * parser, which puts it in a ConstructorForest and returns its node id; each rule's alternatives
 * are therefore node ids or non-terminal references. Builder resolves every forest node's kind
 * against the domain's names and infers each non-terminal's category with a union-find. It then
 * checks every constructor, and only after all checks pass does it store non-terminals,
 * constructor-or-non-terminal wrappers, constructors, one derivation rule per rule and finally the
 * grammar record. parse_grammar runs the two stages in order over a forest local to it.
 */
#include "velka/kr/dl/grammar/parser.hpp"

#include "velka/kr/dl/language/reading.hpp"
#include "velka/kr/dl/parser/syntax.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace velka::kr::dl::grammar::base {

namespace {

using parser::Category;
using parser::category_of;
using parser::ConstructorForest;
using parser::ConstructorNode;
using parser::NodeId;
using parser::Lexer;
using parser::NonTerminalReference;
using parser::Position;
using parser::throw_error_at;
using parser::throw_syntax_error;
using parser::printable;
using parser::TokenKind;

/// A rule alternative or a constructor argument: a nested constructor or a non-terminal.
using Term = parser::Argument;

// The accepted words are exactly the four parser::category_name values; any other word gives
// nullopt.
std::optional<Category> category_from_word(std::string_view word)
{
    for (auto category : { Category::concept_, Category::role, Category::boolean, Category::numerical })
        if (parser::category_name(category) == word)
            return category;
    return std::nullopt;
}

// with_category turns the runtime category into a compile-time tag type C, which the callable
// receives as its template parameter.
template<typename F>
decltype(auto) dispatch(Category category, F&& f)
{
    return language::with_category(category, std::forward<F>(f));
}

bool is_number(std::string_view word)
{
    // Only ASCII digits count, and the empty word is not a number: "12" is one, "1a" is not.
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_reserved(std::string_view word)
{
    // These words would be read as something else, so they cannot name a non-terminal: the
    // separator "or", the two boolean literals, constructor keywords and numbers.
    return word == "or" || word == "true" || word == "false" || parser::find_keyword(word) || is_number(word);
}

// Term is a variant; each accessor returns null when the term holds the other alternative.
const NonTerminalReference* as_name(const Term& term) { return std::get_if<NonTerminalReference>(&term); }
const NodeId* as_constructor(const Term& term) { return std::get_if<NodeId>(&term); }

// One rule as read. category is set only when the text names it, and position is that of the head,
// which head errors point to.
struct Rule
{
    std::optional<Category> category;
    std::string head;
    Position position;
    // Each alternative is a forest node id or a name reference; an empty "()" leaves this vector
    // empty.
    std::vector<Term> alternatives;
};

/* Reading: the rule structure here, constructors by the shared DL constructor reader. */

class Reader
{
public:
    // m_lexer is declared before m_constructors, so it is already built when the constructor
    // parser receives it here.
    Reader(const std::string& description, ConstructorForest& forest) :
        m_lexer(description),
        m_constructors(m_lexer, parser::ParseOptions { parser::Dialect::base, true }, forest)
    {
    }

    std::vector<Rule> read_grammar()
    {
        expect(TokenKind::open, "expected '(' opening the grammar");
        std::vector<Rule> rules;
        // Every rule opens with '(', so a peeked '(' is what decides that another rule follows;
        // zero rules are accepted.
        while (m_lexer.peek().kind == TokenKind::open)
            rules.push_back(read_rule());
        // The message names '(' because any token other than '(' ended the loop above.
        expect(TokenKind::close, "expected '(' opening a rule or ')' closing the grammar");
        expect(TokenKind::end, "expected nothing after the grammar's closing ')'");
        return rules;
    }

private:
    parser::Token expect(TokenKind kind, std::string_view message)
    {
        // The token is consumed whether or not it matches; a mismatch throws at that token.
        const auto token = m_lexer.next();
        if (token.kind != kind)
            throw_syntax_error(token, message);
        return token;
    }

    Rule read_rule()
    {
        // read_grammar calls this only after peeking '(', so the token is dropped unchecked.
        m_lexer.next();  // '('
        Rule rule;
        const auto first = expect(TokenKind::word, "expected a non-terminal name");
        auto head = first;
        // Two words in a row mean the first is a category: "(concept C (...))" gives category
        // concept and head C, while "(C (...))" gives no category.
        if (m_lexer.peek().kind == TokenKind::word)
        {
            rule.category = category_from_word(first.text);
            if (!rule.category)
                throw_syntax_error(first,
                                   fmt::format("expected a category (concept, role, boolean or numerical) before the non-terminal '{}'",
                                               printable(m_lexer.peek().text)));
            head = m_lexer.next();
        }
        rule.head = std::string(head.text);
        rule.position = head.position;
        // This is checked after the category word is split off, so "(concept or (...))" still
        // fails on "or".
        if (is_reserved(rule.head))
            throw_error_at(rule.position, fmt::format("'{}' cannot name a non-terminal", printable(rule.head)));
        expect(TokenKind::open, fmt::format("expected '(' opening the alternatives of '{}'", printable(rule.head)));
        if (m_lexer.peek().kind != TokenKind::close)
        {
            rule.alternatives.push_back(read_alternative());
            // "or" is reserved, so a non-terminal can never be mistaken for the separator here.
            while (m_lexer.peek().kind == TokenKind::word && m_lexer.peek().text == "or")
            {
                m_lexer.next();
                rule.alternatives.push_back(read_alternative());
            }
        }
        expect(TokenKind::close, "expected 'or' or ')' after an alternative");
        expect(TokenKind::close, fmt::format("expected ')' closing the rule of '{}'", printable(rule.head)));
        return rule;
    }

    /// A non-terminal name, or a constructor written with or without its parentheses.
    Term read_alternative()
    {
        // Only peeked: the constructor parser must see the opening '(' or the keyword itself.
        const auto token = m_lexer.peek();
        // A framed constructor starts with '(' and an unframed one with its keyword; neither is
        // given an expected category.
        if (token.kind == TokenKind::open)
            return m_constructors.parse_framed(std::nullopt);
        if (token.kind == TokenKind::word && parser::find_keyword(token.text))
            return m_constructors.parse_body(std::nullopt);
        if (token.kind == TokenKind::word && !is_reserved(token.text))
        {
            m_lexer.next();
            return NonTerminalReference { std::string(token.text), token.position };
        }
        throw_syntax_error(token, "expected a constructor or a non-terminal name");
    }

    // Must stay declared before m_constructors, because members initialize in declaration order
    // and the constructor parser is built from it.
    Lexer m_lexer;
    parser::ConstructorParser m_constructors;
};

/* Building */

class Builder
{
public:
    // Only references are held, so the forest, the resolver and the repository must outlive the
    // builder.
    Builder(const ConstructorForest& forest, const NameResolver& domain, ConstructorRepository& repository) :
        m_forest(forest),
        m_domain(domain),
        m_repository(repository)
    {
    }

    GrammarView build(const std::vector<Rule>& rules)
    {
        // The kind of every constructor, its names resolved.
        m_kinds.reserve(m_forest.size());
        // m_kinds is indexed by node id value and holds one entry per forest node.
        for (std::uint32_t id = 0; id < m_forest.size(); ++id)
            m_kinds.push_back(language::resolve_kind(m_forest[NodeId { id }], m_domain, language::ArityRule::exactly));

        // Categories: the markers, then the constructors each rule derives, then the
        // non-terminals each rule derives, then the uses as arguments. A conflict is
        // reported where the later of these names the non-terminal.
        for (const auto& rule : rules)
            declare(rule);
        // A constructor alternative fixes the head's category to that constructor's category.
        for (const auto& rule : rules)
            for (const auto& alternative : rule.alternatives)
                if (const auto* id = as_constructor(alternative))
                    constrain(m_ids.at(rule.head), m_forest[*id].category(), m_forest[*id].position);
        // A non-terminal alternative must share the head's category, so the two sets are merged.
        for (const auto& rule : rules)
            for (const auto& alternative : rule.alternatives)
                if (const auto* name = as_name(alternative))
                    unite(m_ids.at(rule.head), lookup(*name), name->position);
        // walk_constructors reports each non-terminal reference nested in a constructor, with the
        // node holding it and the argument index; the constructor callback does nothing in this
        // pass.
        for (const auto& rule : rules)
            for (const auto& alternative : rule.alternatives)
                if (const auto* id = as_constructor(alternative))
                    parser::walk_constructors(
                        m_forest, *id, [&](NodeId node, std::size_t i, const NonTerminalReference& name) { collect_use(node, i, name); }, [](NodeId) {});
        // After this every set has a category, so category() may dereference it.
        resolve();

        // Check everything first, so that a faulty description stores nothing.
        for (std::uint32_t id = 0; id < m_forest.size(); ++id)
            check_constructor(NodeId { id });

        // Both tables are indexed by node id and are filled during storing, which reads them back
        // for enclosing constructors.
        m_results.assign(m_forest.size(), 0);
        m_name_results.assign(m_forest.size(), {});
        quon::Data<GrammarTag<Family>> grammar {};
        for (const auto& rule : rules)
            dispatch(category(rule.head), [&]<typename C>() { grammar.rules<C>().push_back(store_rule<C>(rule)); });
        const auto index = m_repository.get_or_create(grammar).first;
        // shared_from_this throws std::bad_weak_ptr when no shared_ptr owns the repository.
        return GrammarView(index, m_repository.shared_from_this());
    }

private:
    // A union-find node: parent equals the node's own id at a root. category and category_position
    // matter only on roots; the position records where the category was first fixed, for error
    // messages.
    struct NonTerminalInfo
    {
        std::string name;
        Position position;
        std::size_t parent;
        std::optional<Category> category;
        Position category_position;
    };

    /* Categories of non-terminals: a union-find over names, each set with at most one category. */

    void declare(const Rule& rule)
    {
        // emplace leaves an existing entry alone, so repeated heads share one id and keep the
        // first rule's position.
        auto [it, added] = m_ids.emplace(rule.head, m_infos.size());
        if (added)
            m_infos.push_back(NonTerminalInfo { rule.head, rule.position, it->second, std::nullopt, rule.position });
        if (rule.category)
            constrain(it->second, *rule.category, rule.position);
    }

    std::size_t lookup(const NonTerminalReference& name) const
    {
        // Only rule heads are known non-terminals; any other referenced name throws at the
        // reference.
        const auto it = m_ids.find(name.name);
        if (it == m_ids.end())
            throw_error_at(name.position, fmt::format("no rule defines the non-terminal '{}'", printable(name.name)));
        return it->second;
    }

    std::size_t root(std::size_t id)
    {
        // Path halving points each visited node at its grandparent. For the chain 3→2→1→0,
        // starting at 3 sets parent[3] to 1, then parent[1] to 0, and returns 0.
        while (m_infos[id].parent != id)
            id = m_infos[id].parent = m_infos[m_infos[id].parent].parent;
        return id;
    }

    void constrain(std::size_t id, Category category, Position position)
    {
        auto& info = m_infos[root(id)];
        // The first category to reach a set wins; a different one later throws at the new position
        // and cites the line and column of the first.
        if (info.category && *info.category != category)
            throw_error_at(position,
                           fmt::format("the non-terminal '{}' is used as a {} here but is a {} at line {}, column {}",
                                       printable(m_infos[id].name),
                                       parser::category_name(category),
                                       parser::category_name(*info.category),
                                       info.category_position.line,
                                       info.category_position.column));
        if (!info.category)
        {
            info.category = category;
            info.category_position = position;
        }
    }

    /// The rule of `head` derives the non-terminal `derived`: both have one category.
    void unite(std::size_t head, std::size_t derived, Position position)
    {
        const auto a = root(head);
        const auto b = root(derived);
        if (a == b)
            return;
        // Both sets are typed and disagree: the derivation itself is the error.
        if (m_infos[a].category && m_infos[b].category && *m_infos[a].category != *m_infos[b].category)
            throw_error_at(position,
                           fmt::format("the {} '{}' cannot derive the {} '{}'",
                                       parser::category_name(*m_infos[a].category),
                                       printable(m_infos[head].name),
                                       parser::category_name(*m_infos[b].category),
                                       printable(m_infos[derived].name)));
        // This runs before b is hung under a. Because it goes through constrain, a's
        // category_position becomes this derivation's position rather than b's.
        if (m_infos[b].category)
            constrain(a, *m_infos[b].category, position);
        m_infos[b].parent = a;
    }

    void resolve()
    {
        // Reports the first non-terminal, in declaration order, whose set never got a category.
        for (std::size_t id = 0; id < m_infos.size(); ++id)
            if (!m_infos[root(id)].category)
                throw_error_at(m_infos[id].position,
                               fmt::format("cannot tell whether the non-terminal '{}' is a concept, a role, a boolean or a numerical; "
                                           "name its category in its rule, as in (concept {} (...))",
                                           printable(m_infos[id].name),
                                           printable(m_infos[id].name)));
    }

    // Valid only after resolve(); m_ids.at throws std::out_of_range for a name that no rule
    // defines.
    Category category(const std::string& name) { return *m_infos[root(m_ids.at(name))].category; }

    /// What the i-th argument of a constructor reads.
    language::FieldKind argument_kind(NodeId id, std::size_t i) const
    {
        const auto& kind = *m_kinds[id.value].kind;
        // Only argument fields are counted, and i-- compares before it decrements. If field 0 is
        // not an argument and fields 1 and 2 are, i = 1 returns field 2.
        for (std::size_t field = 0; field < kind.num_fields; ++field)
            if (language::is_argument(kind.fields[field]) && i-- == 0)
                return kind.fields[field];
        // Reached only when i is at least the number of argument fields of the kind.
        throw std::logic_error("a constructor has more arguments than its kind");
    }

    /// A non-terminal standing as an argument has the argument's category.
    void collect_use(NodeId id, std::size_t i, const NonTerminalReference& name)
    {
        const auto non_terminal = lookup(name);
        // Only concept and role argument fields fix a category; every other field kind leaves the
        // non-terminal to other evidence.
        switch (argument_kind(id, i))
        {
            case language::FieldKind::concept_argument:
                constrain(non_terminal, Category::concept_, name.position);
                break;
            case language::FieldKind::role_argument:
                constrain(non_terminal, Category::role, name.position);
                break;
            default:
                break;
        }
    }

    Category argument_category(const Term& argument)
    {
        // Relies on resolve() having given every non-terminal a category.
        if (const auto* name = as_name(argument))
            return category(name->name);
        return m_forest[*as_constructor(argument)].category();
    }

    /* Records. The checking pass resolves every name and checks every argument; the
       storing pass walks each alternative in text order, storing arguments before the
       constructors that hold them. */

    void check_constructor(NodeId id) { build_node(id, false); }

    void check_concept_or_role(const ConstructorNode& node, const Term& argument)
    {
        const auto category = argument_category(argument);
        // A concept or a role passes; a boolean or numerical argument throws, naming it as a
        // non-terminal or as a constructor.
        if (category == Category::concept_ || category == Category::role)
            return;
        const auto* name = as_name(argument);
        const auto described = name ? fmt::format("the non-terminal '{}'", printable(name->name))
                                    : fmt::format("the constructor '{}'", m_forest[*as_constructor(argument)].keyword_text());
        throw_error_at(parser::argument_position(m_forest, argument),
                       fmt::format("'{}' takes a concept or a role, but {} is a {}", node.keyword_text(), described, parser::category_name(category)));
    }

    template<typename C>
    quon::Index<NonTerminal<Family, C>> non_terminal(const std::string& name)
    {
        quon::Data<NonTerminal<Family, C>> record {};
        record.name = name;
        // The record holds only the name, so every use of a name asks the repository for the same
        // record.
        return m_repository.get_or_create(record).first;
    }

    template<typename C>
    Argument<C> store_argument(quon::Index<NonTerminal<Family, C>> non_terminal)
    {
        // The two overloads wrap a non-terminal or a constructor index in the
        // constructor-or-non-terminal record, which is the type every argument and alternative
        // holds.
        quon::Data<ConstructorOrNonTerminal<Family, C>> record {};
        record.value = non_terminal;
        return m_repository.get_or_create(record).first;
    }

    template<typename C>
    Argument<C> store_argument(quon::Index<Constructor<Family, C>> constructor)
    {
        quon::Data<ConstructorOrNonTerminal<Family, C>> record {};
        record.value = constructor;
        return m_repository.get_or_create(record).first;
    }

    /// Stores the constructor below `root` and everything below it; returns the
    /// constructor-or-non-terminal that holds it.
    std::uint32_t store_constructor(NodeId root)
    {
        // The name callback fills m_name_results[node][i], and the constructor callback stores the
        // node into m_results; build_node reads its argument indices back from these two tables.
        parser::walk_constructors(
            m_forest,
            root,
            [&](NodeId id, std::size_t i, const NonTerminalReference& name)
            {
                dispatch(category(name.name),
                         [&]<typename C>() { m_name_results[id.value][i] = store_argument<C>(non_terminal<C>(name.name)).value; });
            },
            [&](NodeId id) { m_results[id.value] = build_node(id, true); });
        return m_results[root.value];
    }

    /// Builds the record of a constructor whose arguments are stored (or, when checking,
    /// only checks it); returns the constructor-or-non-terminal that holds it.
    std::uint32_t build_node(NodeId id, bool store)
    {
        const auto& node = m_forest[id];
        // Stays 0 in the checking pass, which stores nothing.
        std::uint32_t result = 0;
        language::with_kind_record<GrammarFlavour>(
            node,
            *m_kinds[id.value].kind,
            [&]<typename X>()
            {
                // The callable receives each argument's index and member type M, and returns the
                // value to put in that member.
                auto record = language::make_record<X>(node,
                                                       m_domain,
                                                       m_kinds[id.value],
                                                       [&]<typename M>(std::size_t i) -> M
                                                       {
                                                           const auto& argument = node.arguments.at(i);
                                                           // The concept-or-role check runs in both passes, so
                                                           // a mismatch is already caught before anything is
                                                           // stored.
                                                           if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
                                                               check_concept_or_role(node, argument);
                                                           // When checking, a default M fills the record, which
                                                           // is then discarded.
                                                           if (!store)
                                                               return M {};
                                                           // Name arguments read the slot the name callback
                                                           // filled; constructor arguments read the stored
                                                           // result of the nested node.
                                                           const auto value = as_name(argument) ? m_name_results[id.value][i]
                                                                                                : m_results[as_constructor(argument)->value];
                                                           if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
                                                           {
                                                               // The argument's category picks which Argument tag
                                                               // the ConceptOrRoleArgument holds.
                                                               if (argument_category(argument) == Category::role)
                                                                   return M(Argument<RoleTag> { value });
                                                               return M(Argument<ConceptTag> { value });
                                                           }
                                                           else
                                                               return M { value };
                                                       });
                if (store)
                    result = store_argument<typename KindOf<X>::category>(m_repository.get_or_create_constructor(std::move(record))).value;
            });
        return result;
    }

    template<typename C>
    quon::Index<DerivationRule<Family, C>> store_rule(const Rule& rule)
    {
        std::vector<Argument<C>> alternatives;
        // Alternatives are stored in text order, each as a constructor-or-non-terminal of the
        // head's category.
        for (const auto& alternative : rule.alternatives)
        {
            if (const auto* name = as_name(alternative))
                alternatives.push_back(store_argument<C>(non_terminal<C>(name->name)));
            else
                alternatives.push_back(Argument<C> { store_constructor(*as_constructor(alternative)) });
        }
        quon::Data<DerivationRule<Family, C>> record {};
        // The head is stored as a non-terminal record by name, the same way references to it are
        // stored.
        record.non_terminal = non_terminal<C>(rule.head);
        record.alternatives = std::move(alternatives);
        return m_repository.get_or_create(record).first;
    }

    const ConstructorForest& m_forest;
    const NameResolver& m_domain;
    ConstructorRepository& m_repository;
    std::unordered_map<std::string, std::size_t> m_ids;
    std::vector<NonTerminalInfo> m_infos;
    std::vector<language::ResolvedKind> m_kinds;
    std::vector<std::uint32_t> m_results;
    // One row of max_fields slots per node; only the slots of non-terminal arguments are written.
    std::vector<std::array<std::uint32_t, language::max_fields>> m_name_results;
};

}

GrammarView parse_grammar(const std::string& description, const NameResolver& domain, ConstructorRepository& repository)
{
    ConstructorForest forest;
    // Reading finishes before building starts, so syntax errors throw before any name is resolved
    // or anything is stored.
    const auto rules = Reader(description, forest).read_grammar();
    return Builder(forest, domain, repository).build(rules);
}

}
