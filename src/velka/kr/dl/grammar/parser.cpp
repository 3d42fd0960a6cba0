#include "velka/kr/dl/grammar/parser.hpp"

#include "velka/kr/dl/grammar/fields.hpp"

#include <fmt/format.h>

#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velka::kr::dl::grammar::base {

namespace {

struct Position
{
    std::size_t line = 1;
    std::size_t column = 1;
};

[[noreturn]] void fail(Position position, const std::string& message)
{
    throw std::invalid_argument(fmt::format("Grammar description, line {}, column {}: {}", position.line, position.column, message));
}

/* Tokens */

enum class TokenKind
{
    Open,
    Close,
    Quoted,
    Word,
    End,
};

struct Token
{
    TokenKind kind;
    std::string text;
    Position position;
};

std::string describe(const Token& token)
{
    switch (token.kind)
    {
        case TokenKind::Open:
            return "'('";
        case TokenKind::Close:
            return "')'";
        case TokenKind::Quoted:
            return fmt::format("\"{}\"", token.text);
        case TokenKind::Word:
            return fmt::format("'{}'", token.text);
        case TokenKind::End:
            break;
    }
    return "the end of the description";
}

bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::vector<Token> tokenize(const std::string& text)
{
    std::vector<Token> tokens;
    Position position;
    std::size_t i = 0;
    const auto advance = [&]
    {
        if (text[i] == '\n')
        {
            ++position.line;
            position.column = 1;
        }
        else
            ++position.column;
        ++i;
    };
    while (i < text.size())
    {
        const char c = text[i];
        if (is_blank(c))
            advance();
        else if (c == '(' || c == ')')
        {
            tokens.push_back(Token { c == '(' ? TokenKind::Open : TokenKind::Close, std::string(1, c), position });
            advance();
        }
        else if (c == '"')
        {
            const auto start = position;
            advance();
            std::string name;
            while (i < text.size() && text[i] != '"')
            {
                name += text[i];
                advance();
            }
            if (i == text.size())
                fail(start, "a quoted name is not closed by '\"'");
            advance();
            tokens.push_back(Token { TokenKind::Quoted, std::move(name), start });
        }
        else
        {
            const auto start = position;
            std::string word;
            while (i < text.size() && !is_blank(text[i]) && text[i] != '(' && text[i] != ')' && text[i] != '"')
            {
                word += text[i];
                advance();
            }
            tokens.push_back(Token { TokenKind::Word, std::move(word), start });
        }
    }
    tokens.push_back(Token { TokenKind::End, "", position });
    return tokens;
}

/* Categories and keywords */

enum class Category
{
    Concept,
    Role,
    Boolean,
    Numerical,
};

template<typename C>
constexpr Category category_of()
{
    if constexpr (std::is_same_v<C, ConceptTag>)
        return Category::Concept;
    else if constexpr (std::is_same_v<C, RoleTag>)
        return Category::Role;
    else if constexpr (std::is_same_v<C, BooleanTag>)
        return Category::Boolean;
    else
        return Category::Numerical;
}

std::string_view category_word(Category category)
{
    constexpr std::array<std::string_view, 4> words { "concept", "role", "boolean", "numerical" };
    return words[static_cast<std::size_t>(category)];
}

std::optional<Category> category_from_word(std::string_view word)
{
    for (auto category : { Category::Concept, Category::Role, Category::Boolean, Category::Numerical })
        if (category_word(category) == word)
            return category;
    return std::nullopt;
}

template<typename F>
decltype(auto) dispatch(Category category, F&& f)
{
    switch (category)
    {
        case Category::Concept:
            return f.template operator()<ConceptTag>();
        case Category::Role:
            return f.template operator()<RoleTag>();
        case Category::Boolean:
            return f.template operator()<BooleanTag>();
        case Category::Numerical:
            break;
    }
    return f.template operator()<NumericalTag>();
}

/// Every constructor keyword with the category it belongs to.
const std::unordered_map<std::string, Category>& keywords()
{
    static const auto table = []
    {
        std::unordered_map<std::string, Category> result;
        quon::for_each_type(KindRecords {},
                            [&]<typename X>() { result.emplace(kind_keyword<X>(), category_of<typename KindOf<X>::category>()); });
        return result;
    }();
    return table;
}

bool is_keyword(const std::string& word) { return keywords().contains(word); }

bool is_number(const std::string& word)
{
    if (word.empty())
        return false;
    for (const char c : word)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool is_reserved(const std::string& word) { return word == "or" || word == "true" || word == "false" || is_keyword(word) || is_number(word); }

/* Syntax tree */

struct Term;

struct Item
{
    enum class Kind
    {
        Name,
        Constructor,
        Quoted,
        Polarity,
        Number,
    };

    Kind kind;
    Position position;
    std::string text;
    bool polarity = false;
    std::uint32_t number = 0;
    std::shared_ptr<const Term> constructor;
};

struct Term
{
    std::string keyword;
    Category category;
    Position position;
    std::vector<Item> items;
};

struct Rule
{
    std::optional<Category> category;
    std::string head;
    Position position;
    std::vector<Item> alternatives;
};

std::string describe(const Item& item)
{
    switch (item.kind)
    {
        case Item::Kind::Name:
            return fmt::format("the non-terminal '{}'", item.text);
        case Item::Kind::Constructor:
            return fmt::format("the constructor '{}'", item.constructor->keyword);
        case Item::Kind::Quoted:
            return fmt::format("the name \"{}\"", item.text);
        case Item::Kind::Polarity:
            return fmt::format("'{}'", item.polarity ? "true" : "false");
        case Item::Kind::Number:
            break;
    }
    return fmt::format("the number {}", item.number);
}

/* Reading */

class Reader
{
public:
    explicit Reader(const std::string& description) : m_tokens(tokenize(description)) {}

    std::vector<Rule> read_grammar()
    {
        expect(TokenKind::Open, "'(' to open the grammar");
        std::vector<Rule> rules;
        while (peek().kind == TokenKind::Open)
            rules.push_back(read_rule());
        expect(TokenKind::Close, "'(' to open a rule or ')' to close the grammar");
        expect(TokenKind::End, "nothing after the grammar's closing ')'");
        return rules;
    }

private:
    const Token& peek(std::size_t ahead = 0) const { return m_tokens[std::min(m_at + ahead, m_tokens.size() - 1)]; }

    const Token& next()
    {
        const auto& token = peek();
        if (m_at + 1 < m_tokens.size())
            ++m_at;
        return token;
    }

    const Token& expect(TokenKind kind, std::string_view what)
    {
        const auto& token = peek();
        if (token.kind != kind)
            fail(token.position, fmt::format("expected {} but found {}", what, describe(token)));
        return next();
    }

    static bool is_word(const Token& token, std::string_view word) { return token.kind == TokenKind::Word && token.text == word; }

    Rule read_rule()
    {
        next();  // '('
        Rule rule;
        const auto& first = expect(TokenKind::Word, "a non-terminal name");
        if (peek().kind == TokenKind::Word)
        {
            rule.category = category_from_word(first.text);
            if (!rule.category)
                fail(first.position,
                     fmt::format("expected a category (concept, role, boolean or numerical) before the non-terminal {} but found {}",
                                 describe(peek()),
                                 describe(first)));
            const auto& head = next();
            rule.head = head.text;
            rule.position = head.position;
        }
        else
        {
            rule.head = first.text;
            rule.position = first.position;
        }
        if (is_reserved(rule.head))
            fail(rule.position, fmt::format("'{}' cannot name a non-terminal", rule.head));
        expect(TokenKind::Open, fmt::format("'(' to open the alternatives of '{}'", rule.head));
        if (peek().kind != TokenKind::Close)
        {
            rule.alternatives.push_back(read_alternative());
            while (is_word(peek(), "or"))
            {
                next();
                rule.alternatives.push_back(read_alternative());
            }
        }
        expect(TokenKind::Close, "'or' or ')' after an alternative");
        expect(TokenKind::Close, fmt::format("')' to close the rule of '{}'", rule.head));
        return rule;
    }

    Item read_alternative()
    {
        const auto& token = peek();
        if (token.kind == TokenKind::Open)
            return read_item();
        if (token.kind == TokenKind::Word && is_keyword(token.text))
            return constructor_item(read_constructor(false));
        if (token.kind == TokenKind::Word && !is_reserved(token.text))
        {
            next();
            return Item { Item::Kind::Name, token.position, token.text };
        }
        fail(token.position, fmt::format("expected a constructor or a non-terminal name but found {}", describe(token)));
    }

    static Item constructor_item(std::shared_ptr<const Term> constructor)
    {
        Item item { Item::Kind::Constructor, constructor->position };
        item.constructor = std::move(constructor);
        return item;
    }

    /// Keyword and fields; a framed constructor ends at ')', an alternative also at 'or'.
    std::shared_ptr<const Term> read_constructor(bool framed)
    {
        const auto& keyword = peek();
        if (keyword.kind != TokenKind::Word || !is_keyword(keyword.text))
            fail(keyword.position, fmt::format("expected a constructor keyword but found {}", describe(keyword)));
        next();
        auto constructor = std::make_shared<Term>();
        constructor->keyword = keyword.text;
        constructor->category = keywords().at(keyword.text);
        constructor->position = keyword.position;
        while (peek().kind != TokenKind::Close && peek().kind != TokenKind::End && !(!framed && is_word(peek(), "or")))
            constructor->items.push_back(read_item());
        return constructor;
    }

    Item read_item()
    {
        const auto& token = peek();
        switch (token.kind)
        {
            case TokenKind::Open:
            {
                next();
                auto constructor = read_constructor(true);
                expect(TokenKind::Close, fmt::format("')' to close '{}'", constructor->keyword));
                return constructor_item(std::move(constructor));
            }
            case TokenKind::Quoted:
                next();
                return Item { Item::Kind::Quoted, token.position, token.text };
            case TokenKind::Word:
            {
                next();
                if (token.text == "true" || token.text == "false")
                {
                    Item item { Item::Kind::Polarity, token.position, token.text };
                    item.polarity = token.text == "true";
                    return item;
                }
                if (is_number(token.text))
                {
                    if (token.text.size() > 10 || std::stoull(token.text) > 0xFFFFFFFFULL)
                        fail(token.position, fmt::format("the number {} does not fit into 32 bits", token.text));
                    Item item { Item::Kind::Number, token.position, token.text };
                    item.number = static_cast<std::uint32_t>(std::stoull(token.text));
                    return item;
                }
                if (token.text == "or")
                    fail(token.position, "'or' separates the alternatives of a rule and cannot stand inside a constructor");
                if (is_keyword(token.text))
                    fail(token.position, fmt::format("the constructor '{}' must be written in parentheses when it is an argument", token.text));
                return Item { Item::Kind::Name, token.position, token.text };
            }
            default:
                break;
        }
        fail(token.position, fmt::format("expected a constructor field but found {}", describe(token)));
    }

    std::vector<Token> m_tokens;
    std::size_t m_at = 0;
};

/* Kind selection */

template<typename M>
struct PredicateTagOf;
template<typename P>
struct PredicateTagOf<PredicateIndex<P>>
{
    using type = P;
};
template<typename M>
using predicate_tag_t = typename PredicateTagOf<M>::type;

template<typename M>
std::string field_word()
{
    if constexpr (std::is_same_v<M, Argument<ConceptTag>>)
        return "concept";
    else if constexpr (std::is_same_v<M, Argument<RoleTag>>)
        return "role";
    else if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
        return "concept-or-role";
    else if constexpr (std::is_same_v<M, bool>)
        return "true-or-false";
    else if constexpr (std::is_same_v<M, std::uint32_t>)
        return "number";
    else if constexpr (std::is_same_v<M, ObjectIndex>)
        return "\"object\"";
    else if constexpr (std::is_same_v<M, std::vector<ObjectIndex>>)
        return "\"object\"...";
    else
        return "\"predicate\"";
}

template<typename X>
std::string signature()
{
    std::string text = kind_keyword<X>();
    for_each_field<X>(
        [&](const auto& field)
        {
            using M = typename std::remove_cvref_t<decltype(field)>::member_type;
            if (std::is_same_v<M, bool> && text_omits_polarity<X>())
                text += " [true-or-false]";
            else
                text += " " + field_word<M>();
        });
    return text;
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
            dispatch(category(rule.head),
                     [&]<typename C>() { grammar.rules<C>().push_back(build_rule<true>(rule).template get<C>()); });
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

    std::size_t lookup(const Item& name) const
    {
        const auto it = m_ids.find(name.text);
        if (it == m_ids.end())
            fail(name.position, fmt::format("no rule defines the non-terminal '{}'", name.text));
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
            fail(position,
                 fmt::format("the non-terminal '{}' is used as a {} here but is a {} at line {}, column {}",
                             m_infos[id].name,
                             category_word(category),
                             category_word(*info.category),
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
            fail(position,
                 fmt::format("the {} '{}' cannot derive the {} '{}'",
                             category_word(*m_infos[a].category),
                             m_infos[head].name,
                             category_word(*m_infos[b].category),
                             m_infos[derived].name));
        if (m_infos[b].category)
            constrain(a, *m_infos[b].category, position);
        m_infos[b].parent = a;
    }

    void resolve()
    {
        for (std::size_t id = 0; id < m_infos.size(); ++id)
            if (!m_infos[root(id)].category)
                fail(m_infos[id].position,
                     fmt::format("cannot tell whether the non-terminal '{}' is a concept, a role, a boolean or a numerical; "
                                 "name its category in its rule, as in (concept {} (...))",
                                 m_infos[id].name,
                                 m_infos[id].name));
    }

    Category category(const std::string& name) { return *m_infos[root(m_ids.at(name))].category; }

    void collect_alternative(std::size_t head, const Item& alternative)
    {
        if (alternative.kind == Item::Kind::Name)
            unite(head, lookup(alternative), alternative.position);
        else
        {
            const auto& constructor = *alternative.constructor;
            constrain(head, constructor.category, alternative.position);
            collect_constructor(constructor);
        }
    }

    void collect_constructor(const Term& constructor)
    {
        dispatch(constructor.category,
                 [&]<typename C>()
                 {
                     with_kind<C>(constructor,
                                  [&]<typename X>()
                                  {
                                      std::size_t i = 0;
                                      for_each_field<X>(
                                          [&](const auto& field)
                                          {
                                              using M = typename std::remove_cvref_t<decltype(field)>::member_type;
                                              const auto& items = constructor.items;
                                              if constexpr (std::is_same_v<M, Argument<ConceptTag>>)
                                                  collect_argument(Category::Concept, items[i++]);
                                              else if constexpr (std::is_same_v<M, Argument<RoleTag>>)
                                                  collect_argument(Category::Role, items[i++]);
                                              else if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
                                              {
                                                  const auto& item = items[i++];
                                                  if (item.kind == Item::Kind::Name)
                                                      lookup(item);
                                                  else if (item.kind == Item::Kind::Constructor
                                                           && (item.constructor->category == Category::Concept
                                                               || item.constructor->category == Category::Role))
                                                      collect_constructor(*item.constructor);
                                                  else
                                                      fail(item.position,
                                                           fmt::format("expected a concept or a role argument but found {}", describe(item)));
                                              }
                                              else if constexpr (std::is_same_v<M, std::vector<ObjectIndex>>)
                                                  i = items.size();
                                              else if constexpr (std::is_same_v<M, bool> && text_omits_polarity<X>())
                                                  i += (i < items.size() && items[i].kind == Item::Kind::Polarity) ? 1 : 0;
                                              else
                                                  ++i;
                                          });
                                  });
                 });
    }

    void collect_argument(Category category, const Item& item)
    {
        if (item.kind == Item::Kind::Name)
            constrain(lookup(item), category, item.position);
        else if (item.kind == Item::Kind::Constructor && item.constructor->category == category)
            collect_constructor(*item.constructor);
        else
            fail(item.position,
                 fmt::format("expected a {} argument (a non-terminal or a {} constructor in parentheses) but found {}",
                             category_word(category),
                             category_word(category),
                             describe(item)));
    }

    /// Calls f.template operator()<X>() for the kind of category C that the constructor's
    /// keyword and fields select: atomic kinds by the kind of their predicate, number
    /// restrictions by their number of fields.
    template<typename C, typename F>
    void with_kind(const Term& constructor, F&& f)
    {
        bool done = false;
        bool keyword_known = false;
        std::vector<std::string> signatures;
        quon::for_each_type(category_kinds_t<C> {},
                            [&]<typename X>()
                            {
                                if (done || kind_keyword<X>() != constructor.keyword)
                                    return;
                                keyword_known = true;
                                if (fits<X>(constructor))
                                {
                                    done = true;
                                    f.template operator()<X>();
                                }
                                else if (std::find(signatures.begin(), signatures.end(), signature<X>()) == signatures.end())
                                    signatures.push_back(signature<X>());
                            });
        if (done)
            return;
        if (!keyword_known)
            fail(constructor.position, fmt::format("unknown constructor '{}'", constructor.keyword));
        fail(constructor.position,
             fmt::format("wrong fields for '{}': {} given, expected ({})",
                         constructor.keyword,
                         constructor.items.size(),
                         fmt::join(signatures, ") or (")));
    }

    template<typename X>
    bool fits(const Term& constructor)
    {
        const auto& items = constructor.items;
        std::size_t i = 0;
        bool ok = true;
        for_each_field<X>(
            [&](const auto& field)
            {
                using M = typename std::remove_cvref_t<decltype(field)>::member_type;
                if (!ok)
                    return;
                if constexpr (std::is_same_v<M, std::vector<ObjectIndex>>)
                    i = items.size();
                else if constexpr (std::is_same_v<M, bool> && text_omits_polarity<X>())
                    i += (i < items.size() && items[i].kind == Item::Kind::Polarity) ? 1 : 0;
                else if constexpr (is_predicate_index<M>())
                {
                    if (i >= items.size() || items[i].kind != Item::Kind::Quoted)
                    {
                        ok = false;
                        return;
                    }
                    const auto predicate = resolve_predicate(items[i]);
                    ok = predicate.kind == predicate_kind_of<predicate_tag_t<M>>();
                    if (ok)
                        check_arity<typename KindOf<X>::category>(predicate, items[i], constructor.keyword);
                    ++i;
                }
                else if (i >= items.size())
                    ok = false;
                else
                    ++i;
            });
        return ok && i == items.size();
    }

    template<typename M>
    static constexpr bool is_predicate_index()
    {
        return std::is_same_v<M, PredicateIndex<dremo::formalism::StaticTag>> || std::is_same_v<M, PredicateIndex<dremo::formalism::FluentTag>>
               || std::is_same_v<M, PredicateIndex<dremo::formalism::DerivedTag>>;
    }

    ResolvedPredicate resolve_predicate(const Item& item) const
    {
        const auto predicate = m_domain.find_predicate(item.text);
        if (!predicate)
            fail(item.position, fmt::format("the planning domain has no predicate \"{}\"", item.text));
        return *predicate;
    }

    template<typename C>
    static void check_arity(const ResolvedPredicate& predicate, const Item& item, const std::string& keyword)
    {
        if (predicate.arity != atom_arity<C>())
            fail(item.position,
                 fmt::format("'{}' needs a predicate of arity {}, but \"{}\" has arity {}", keyword, atom_arity<C>(), item.text, predicate.arity));
    }

    ObjectIndex resolve_object(const Item& item) const
    {
        if (item.kind != Item::Kind::Quoted)
            fail(item.position, fmt::format("expected a quoted object name but found {}", describe(item)));
        const auto index = m_domain.find_object(item.text);
        if (!index)
            fail(item.position, fmt::format("the planning domain has no object \"{}\"", item.text));
        return ObjectIndex { *index };
    }

    /* Building records; with Store false everything is checked and nothing is stored. */

    struct RuleIndex
    {
        std::uint32_t value;
        template<typename C>
        quon::Index<DerivationRule<Family, C>> get() const
        {
            return { value };
        }
    };

    template<bool Store>
    RuleIndex build_rule(const Rule& rule)
    {
        return dispatch(category(rule.head),
                        [&]<typename C>()
                        {
                            std::vector<Argument<C>> alternatives;
                            for (const auto& alternative : rule.alternatives)
                                alternatives.push_back(build_argument<Store, C>(alternative));
                            if constexpr (!Store)
                                return RuleIndex { 0 };
                            else
                            {
                                quon::Data<DerivationRule<Family, C>> record {};
                                record.non_terminal = non_terminal<C>(rule.head);
                                record.alternatives = std::move(alternatives);
                                return RuleIndex { m_repository.get_or_create(record).first.value };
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
    Argument<C> build_argument(const Item& item)
    {
        quon::Data<ConstructorOrNonTerminal<Family, C>> record {};
        if (item.kind == Item::Kind::Name)
        {
            if constexpr (Store)
                record.value = non_terminal<C>(item.text);
        }
        else
        {
            const auto constructor = build_constructor<Store, C>(*item.constructor);
            if constexpr (Store)
                record.value = constructor;
        }
        if constexpr (Store)
            return m_repository.get_or_create(record).first;
        else
            return Argument<C> {};
    }

    template<bool Store, typename C>
    quon::Index<Constructor<Family, C>> build_constructor(const Term& constructor)
    {
        quon::Index<Constructor<Family, C>> result {};
        with_kind<C>(constructor,
                     [&]<typename X>()
                     {
                         quon::Data<X> record {};
                         std::size_t i = 0;
                         const auto& items = constructor.items;
                         for_each_field<X>([&](const auto& field)
                                           { record.*(field.member) = build_field<Store, X>(constructor, items, i, field); });
                         if constexpr (Store)
                             result = m_repository.get_or_create_constructor(record);
                     });
        return result;
    }

    template<bool Store, typename X, typename Field>
    auto build_field(const Term& constructor, const std::vector<Item>& items, std::size_t& i, const Field&) ->
        typename Field::member_type
    {
        using M = typename Field::member_type;
        if constexpr (std::is_same_v<M, Argument<ConceptTag>>)
            return build_argument<Store, ConceptTag>(items[i++]);
        else if constexpr (std::is_same_v<M, Argument<RoleTag>>)
            return build_argument<Store, RoleTag>(items[i++]);
        else if constexpr (std::is_same_v<M, ConceptOrRoleArgument>)
        {
            const auto& item = items[i++];
            const auto category = item.kind == Item::Kind::Name ? this->category(item.text) : item.constructor->category;
            if (category == Category::Concept)
                return ConceptOrRoleArgument(build_argument<Store, ConceptTag>(item));
            if (category == Category::Role)
                return ConceptOrRoleArgument(build_argument<Store, RoleTag>(item));
            fail(item.position,
                 fmt::format("'{}' takes a concept or a role, but {} is a {}", constructor.keyword, describe(item), category_word(category)));
        }
        else if constexpr (is_predicate_index<M>())
            return M { resolve_predicate(items[i++]).index };
        else if constexpr (std::is_same_v<M, bool>)
        {
            if (text_omits_polarity<X>() && (i == items.size() || items[i].kind != Item::Kind::Polarity))
                return true;
            const auto& item = items[i++];
            if (item.kind != Item::Kind::Polarity)
                fail(item.position, fmt::format("expected true or false but found {}", describe(item)));
            return item.polarity;
        }
        else if constexpr (std::is_same_v<M, std::uint32_t>)
        {
            const auto& item = items[i++];
            if (item.kind != Item::Kind::Number)
                fail(item.position, fmt::format("expected a number but found {}", describe(item)));
            return item.number;
        }
        else if constexpr (std::is_same_v<M, ObjectIndex>)
            return resolve_object(items[i++]);
        else if constexpr (std::is_same_v<M, std::vector<ObjectIndex>>)
        {
            std::vector<ObjectIndex> objects;
            for (; i < items.size(); ++i)
                objects.push_back(resolve_object(items[i]));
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
