#include "velka/kr/dl/grammar/parser.hpp"

#include "velka/kr/dl/grammar/fields.hpp"
#include "velka/kr/dl/parser/syntax.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <memory>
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
using parser::ConstructorNode;
using parser::Lexer;
using parser::NonTerminalReference;
using parser::Position;
using parser::throw_error_at;
using parser::throw_syntax_error;
using parser::TokenKind;

/// A rule alternative or a constructor argument: a nested constructor or a non-terminal.
using Term = parser::Argument;

std::optional<Category> category_from_word(std::string_view word)
{
    for (auto category : { Category::concept_, Category::role, Category::boolean, Category::numerical })
        if (parser::category_name(category) == word)
            return category;
    return std::nullopt;
}

template<typename F>
decltype(auto) dispatch(Category category, F&& f)
{
    switch (category)
    {
        case Category::concept_:
            return f.template operator()<ConceptTag>();
        case Category::role:
            return f.template operator()<RoleTag>();
        case Category::boolean:
            return f.template operator()<BooleanTag>();
        case Category::numerical:
            break;
    }
    return f.template operator()<NumericalTag>();
}

bool is_number(std::string_view word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool is_reserved(std::string_view word)
{
    return word == "or" || word == "true" || word == "false" || parser::find_keyword(word) || is_number(word);
}

const NonTerminalReference* as_name(const Term& term) { return std::get_if<NonTerminalReference>(&term); }
const ConstructorNode* as_constructor(const Term& term)
{
    const auto* node = std::get_if<std::unique_ptr<ConstructorNode>>(&term);
    return node ? node->get() : nullptr;
}
Position position_of(const Term& term) { return parser::argument_position(term); }

std::string keyword_text(const ConstructorNode& node) { return std::string(parser::keyword_info(node.keyword).text); }

std::string describe(const Term& term)
{
    if (const auto* name = as_name(term))
        return fmt::format("the non-terminal '{}'", name->name);
    return fmt::format("the constructor '{}'", keyword_text(*as_constructor(term)));
}

struct Rule
{
    std::optional<Category> category;
    std::string head;
    Position position;
    std::vector<Term> alternatives;
};

/* Reading: the rule structure here, constructors by the shared DL constructor reader. */

class Reader
{
public:
    explicit Reader(const std::string& description) :
        m_lexer(description),
        m_constructors(m_lexer, parser::ParseOptions { parser::Dialect::base, true })
    {
    }

    std::vector<Rule> read_grammar()
    {
        expect(TokenKind::open, "expected '(' opening the grammar");
        std::vector<Rule> rules;
        while (m_lexer.peek().kind == TokenKind::open)
            rules.push_back(read_rule());
        expect(TokenKind::close, "expected '(' opening a rule or ')' closing the grammar");
        expect(TokenKind::end, "expected nothing after the grammar's closing ')'");
        return rules;
    }

private:
    parser::Token expect(TokenKind kind, std::string_view message)
    {
        const auto token = m_lexer.next();
        if (token.kind != kind)
            throw_syntax_error(token, message);
        return token;
    }

    Rule read_rule()
    {
        m_lexer.next();  // '('
        Rule rule;
        const auto first = expect(TokenKind::word, "expected a non-terminal name");
        auto head = first;
        if (m_lexer.peek().kind == TokenKind::word)
        {
            rule.category = category_from_word(first.text);
            if (!rule.category)
                throw_syntax_error(first,
                                   fmt::format("expected a category (concept, role, boolean or numerical) before the non-terminal '{}'",
                                               m_lexer.peek().text));
            head = m_lexer.next();
        }
        rule.head = std::string(head.text);
        rule.position = head.position;
        if (is_reserved(rule.head))
            throw_error_at(rule.position, fmt::format("'{}' cannot name a non-terminal", rule.head));
        expect(TokenKind::open, fmt::format("expected '(' opening the alternatives of '{}'", rule.head));
        if (m_lexer.peek().kind != TokenKind::close)
        {
            rule.alternatives.push_back(read_alternative());
            while (m_lexer.peek().kind == TokenKind::word && m_lexer.peek().text == "or")
            {
                m_lexer.next();
                rule.alternatives.push_back(read_alternative());
            }
        }
        expect(TokenKind::close, "expected 'or' or ')' after an alternative");
        expect(TokenKind::close, fmt::format("expected ')' closing the rule of '{}'", rule.head));
        return rule;
    }

    /// A non-terminal name, or a constructor written with or without its parentheses.
    Term read_alternative()
    {
        const auto token = m_lexer.peek();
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

    Lexer m_lexer;
    parser::ConstructorParser m_constructors;
};

/* Kinds */

template<typename M>
constexpr bool is_argument()
{
    return std::is_same_v<M, Argument<ConceptTag>> || std::is_same_v<M, Argument<RoleTag>> || std::is_same_v<M, ConceptOrRoleArgument>;
}

template<typename M>
constexpr bool is_predicate_index()
{
    return std::is_same_v<M, PredicateIndex<dremo::formalism::StaticTag>> || std::is_same_v<M, PredicateIndex<dremo::formalism::FluentTag>>
           || std::is_same_v<M, PredicateIndex<dremo::formalism::DerivedTag>>;
}

template<typename M>
struct PredicateTagOf;
template<typename P>
struct PredicateTagOf<PredicateIndex<P>>
{
    using type = P;
};

/// Number of constructor arguments of kind X.
template<typename X>
constexpr std::size_t num_arguments()
{
    std::size_t count = 0;
    for_each_field<X>([&](const auto& field) { count += is_argument<typename std::remove_cvref_t<decltype(field)>::member_type>() ? 1 : 0; });
    return count;
}

template<typename C>
constexpr std::uint32_t atom_arity()
{
    if constexpr (std::is_same_v<C, ConceptTag>)
        return 1;
    else if constexpr (std::is_same_v<C, RoleTag>)
        return 2;
    else
        return 0;
}

class Builder
{
public:
    Builder(const NameResolver& domain, ConstructorRepository& repository) : m_domain(domain), m_repository(repository) {}

    GrammarView build(const std::vector<Rule>& rules)
    {
        for (const auto& rule : rules)
            declare(rule);
        for (const auto& rule : rules)
            for (const auto& alternative : rule.alternatives)
                collect_alternative(m_ids.at(rule.head), alternative);
        resolve();

        // Check everything first, so that a faulty description stores nothing.
        for (const auto& rule : rules)
            build_rule<false>(rule);

        quon::Data<GrammarTag<Family>> grammar {};
        for (const auto& rule : rules)
            dispatch(category(rule.head), [&]<typename C>() { grammar.rules<C>().push_back({ build_rule<true>(rule) }); });
        const auto index = m_repository.get_or_create(grammar).first;
        return GrammarView(index, m_repository.shared_from_this());
    }

private:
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
        auto [it, added] = m_ids.emplace(rule.head, m_infos.size());
        if (added)
            m_infos.push_back(NonTerminalInfo { rule.head, rule.position, it->second, std::nullopt, rule.position });
        if (rule.category)
            constrain(it->second, *rule.category, rule.position);
    }

    std::size_t lookup(const NonTerminalReference& name) const
    {
        const auto it = m_ids.find(name.name);
        if (it == m_ids.end())
            throw_error_at(name.position, fmt::format("no rule defines the non-terminal '{}'", name.name));
        return it->second;
    }

    std::size_t root(std::size_t id)
    {
        while (m_infos[id].parent != id)
            id = m_infos[id].parent = m_infos[m_infos[id].parent].parent;
        return id;
    }

    void constrain(std::size_t id, Category category, Position position)
    {
        auto& info = m_infos[root(id)];
        if (info.category && *info.category != category)
            throw_error_at(position,
                           fmt::format("the non-terminal '{}' is used as a {} here but is a {} at line {}, column {}",
                                       m_infos[id].name,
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
        if (m_infos[a].category && m_infos[b].category && *m_infos[a].category != *m_infos[b].category)
            throw_error_at(position,
                           fmt::format("the {} '{}' cannot derive the {} '{}'",
                                       parser::category_name(*m_infos[a].category),
                                       m_infos[head].name,
                                       parser::category_name(*m_infos[b].category),
                                       m_infos[derived].name));
        if (m_infos[b].category)
            constrain(a, *m_infos[b].category, position);
        m_infos[b].parent = a;
    }

    void resolve()
    {
        for (std::size_t id = 0; id < m_infos.size(); ++id)
            if (!m_infos[root(id)].category)
                throw_error_at(m_infos[id].position,
                               fmt::format("cannot tell whether the non-terminal '{}' is a concept, a role, a boolean or a numerical; "
                                           "name its category in its rule, as in (concept {} (...))",
                                           m_infos[id].name,
                                           m_infos[id].name));
    }

    Category category(const std::string& name) { return *m_infos[root(m_ids.at(name))].category; }

    void collect_alternative(std::size_t head, const Term& alternative)
    {
        if (const auto* name = as_name(alternative))
            unite(head, lookup(*name), name->position);
        else
        {
            const auto& node = *as_constructor(alternative);
            constrain(head, node.category(), node.position);
            collect_constructor(node);
        }
    }

    void collect_constructor(const ConstructorNode& node)
    {
        dispatch(node.category(),
                 [&]<typename C>()
                 {
                     with_kind<C>(node,
                                  [&]<typename X>()
                                  {
                                      std::size_t i = 0;
                                      for_each_field<X>(
                                          [&](const auto& field)
                                          {
                                              using M = typename std::remove_cvref_t<decltype(field)>::member_type;
                                              if constexpr (std::is_same_v<M, Argument<ConceptTag>>)
                                                  collect_argument(Category::concept_, node.arguments[i++]);
                                              else if constexpr (std::is_same_v<M, Argument<RoleTag>>)
                                                  collect_argument(Category::role, node.arguments[i++]);
                                              else if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
                                              {
                                                  const auto& argument = node.arguments[i++];
                                                  if (const auto* name = as_name(argument))
                                                      lookup(*name);
                                                  else
                                                      collect_constructor(*as_constructor(argument));
                                              }
                                          });
                                  });
                 });
    }

    void collect_argument(Category category, const Term& argument)
    {
        if (const auto* name = as_name(argument))
            constrain(lookup(*name), category, name->position);
        else
            collect_constructor(*as_constructor(argument));
    }

    /// Calls f.template operator()<X>() for the kind of category C that the constructor
    /// denotes: atomic kinds by the kind of their predicate, number restrictions by their
    /// number of arguments.
    template<typename C, typename F>
    void with_kind(const ConstructorNode& node, F&& f)
    {
        const auto keyword = keyword_text(node);
        bool done = false;
        quon::for_each_type(category_kinds_t<C> {},
                            [&]<typename X>()
                            {
                                if (!done && kind_keyword<X>() == keyword && fits<X>(node))
                                {
                                    done = true;
                                    f.template operator()<X>();
                                }
                            });
        if (!done)
            throw_error_at(node.position, fmt::format("'{}' is not a constructor of the grammar language", keyword));
    }

    template<typename X>
    bool fits(const ConstructorNode& node)
    {
        if (node.arguments.size() != num_arguments<X>())
            return false;
        bool fits = true;
        for_each_field<X>(
            [&](const auto& field)
            {
                using M = typename std::remove_cvref_t<decltype(field)>::member_type;
                if constexpr (is_predicate_index<M>())
                {
                    const auto predicate = resolve_predicate(*node.predicate);
                    fits = predicate.kind == predicate_kind_of<typename PredicateTagOf<M>::type>();
                    if (fits && predicate.arity != atom_arity<typename KindOf<X>::category>())
                        throw_error_at(node.predicate->position,
                                       fmt::format("'{}' needs a predicate of arity {}, but \"{}\" has arity {}",
                                                   keyword_text(node),
                                                   atom_arity<typename KindOf<X>::category>(),
                                                   node.predicate->name,
                                                   predicate.arity));
                }
            });
        return fits;
    }

    ResolvedPredicate resolve_predicate(const parser::QuotedName& name) const
    {
        const auto predicate = m_domain.find_predicate(name.name);
        if (!predicate)
            throw_error_at(name.position, fmt::format("the planning domain has no predicate \"{}\"", name.name));
        return *predicate;
    }

    ObjectIndex resolve_object(const parser::QuotedName& name) const
    {
        const auto index = m_domain.find_object(name.name);
        if (!index)
            throw_error_at(name.position, fmt::format("the planning domain has no object \"{}\"", name.name));
        return ObjectIndex { *index };
    }

    /* Building records; with Store false everything is checked and nothing is stored. */

    template<bool Store>
    std::uint32_t build_rule(const Rule& rule)
    {
        return dispatch(category(rule.head),
                        [&]<typename C>() -> std::uint32_t
                        {
                            std::vector<Argument<C>> alternatives;
                            for (const auto& alternative : rule.alternatives)
                                alternatives.push_back(build_argument<Store, C>(alternative));
                            if constexpr (!Store)
                                return 0;
                            else
                            {
                                quon::Data<DerivationRule<Family, C>> record {};
                                record.non_terminal = non_terminal<C>(rule.head);
                                record.alternatives = std::move(alternatives);
                                return m_repository.get_or_create(record).first.value;
                            }
                        });
    }

    template<typename C>
    quon::Index<NonTerminal<Family, C>> non_terminal(const std::string& name)
    {
        quon::Data<NonTerminal<Family, C>> record {};
        record.name = name;
        return m_repository.get_or_create(record).first;
    }

    template<bool Store, typename C>
    Argument<C> build_argument(const Term& term)
    {
        quon::Data<ConstructorOrNonTerminal<Family, C>> record {};
        if (const auto* name = as_name(term))
        {
            if constexpr (Store)
                record.value = non_terminal<C>(name->name);
        }
        else
        {
            const auto constructor = build_constructor<Store, C>(*as_constructor(term));
            if constexpr (Store)
                record.value = constructor;
        }
        if constexpr (Store)
            return m_repository.get_or_create(record).first;
        else
            return Argument<C> {};
    }

    template<bool Store, typename C>
    quon::Index<Constructor<Family, C>> build_constructor(const ConstructorNode& node)
    {
        quon::Index<Constructor<Family, C>> result {};
        with_kind<C>(node,
                     [&]<typename X>()
                     {
                         quon::Data<X> record {};
                         std::size_t i = 0;
                         for_each_field<X>([&](const auto& field) { record.*(field.member) = build_field<Store, X>(node, i, field); });
                         if constexpr (Store)
                             result = m_repository.get_or_create_constructor(record);
                     });
        return result;
    }

    template<bool Store, typename X, typename Field>
    auto build_field(const ConstructorNode& node, std::size_t& i, const Field&) -> typename Field::member_type
    {
        using M = typename Field::member_type;
        if constexpr (std::is_same_v<M, Argument<ConceptTag>>)
            return build_argument<Store, ConceptTag>(node.arguments[i++]);
        else if constexpr (std::is_same_v<M, Argument<RoleTag>>)
            return build_argument<Store, RoleTag>(node.arguments[i++]);
        else if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
        {
            const auto& argument = node.arguments[i++];
            const auto* name = as_name(argument);
            const auto category = name ? this->category(name->name) : as_constructor(argument)->category();
            if (category == Category::concept_)
                return ConceptOrRoleArgument(build_argument<Store, ConceptTag>(argument));
            if (category == Category::role)
                return ConceptOrRoleArgument(build_argument<Store, RoleTag>(argument));
            throw_error_at(position_of(argument),
                           fmt::format("'{}' takes a concept or a role, but {} is a {}",
                                       keyword_text(node),
                                       describe(argument),
                                       parser::category_name(category)));
        }
        else if constexpr (is_predicate_index<M>())
            return M { resolve_predicate(*node.predicate).index };
        else if constexpr (std::is_same_v<M, bool>)
            return node.polarity.value_or(true);
        else if constexpr (std::is_same_v<M, std::uint32_t>)
            return *node.number;
        else if constexpr (std::is_same_v<M, ObjectIndex>)
            return resolve_object(node.objects.front());
        else if constexpr (std::is_same_v<M, std::vector<ObjectIndex>>)
        {
            std::vector<ObjectIndex> objects;
            for (const auto& object : node.objects)
                objects.push_back(resolve_object(object));
            return objects;
        }
        else
            static_assert(sizeof(M) == 0, "no reader for this field type");
    }

    const NameResolver& m_domain;
    ConstructorRepository& m_repository;
    std::unordered_map<std::string, std::size_t> m_ids;
    std::vector<NonTerminalInfo> m_infos;
};

}

GrammarView parse_grammar(const std::string& description, const NameResolver& domain, ConstructorRepository& repository)
{
    auto rules = Reader(description).read_grammar();
    return Builder(domain, repository).build(rules);
}

}
