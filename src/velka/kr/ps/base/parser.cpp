#include "velka/kr/ps/base/parser.hpp"

#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/dl/parser/builder.hpp"
#include "velka/kr/dl/parser/syntax.hpp"

#include <fmt/format.h>

#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velka::kr::ps::base::dl {

namespace {

namespace syntax = kr::dl::grammar::parser;
using syntax::Lexer;
using syntax::Token;
using syntax::TokenKind;

enum class FeatureKind : std::uint8_t
{
    boolean,
    numerical,
};

struct ParsedFeature
{
    FeatureKind kind;
    std::string symbol;
    std::string description;
    syntax::ParsedConstructor constructor;
    std::uint32_t stored = 0;  // index of the Feature record once stored
};

/// A condition or effect: the tag of its kind in its variant and the feature it names.
struct ParsedItem
{
    std::uint8_t tag;
    std::size_t feature;
};

struct ParsedRule
{
    std::vector<ParsedItem> conditions;
    std::vector<ParsedItem> effects;
};

template<typename X>
constexpr FeatureKind feature_kind_of()
{
    return std::is_same_v<typename TestOf<X>::feature_kind, ps::dl::BooleanFeature> ? FeatureKind::boolean : FeatureKind::numerical;
}

std::string_view kind_word(FeatureKind kind) { return kind == FeatureKind::boolean ? "boolean" : "numerical"; }

/// The tag, in the variant over `Kinds`, of the kind with this keyword for this feature
/// kind; throws at the keyword when no kind fits.
template<typename... Xs>
std::uint8_t resolve_item(quon::TypeList<Xs...>, const Token& keyword, const Token& name, FeatureKind feature, std::string_view what)
{
    std::optional<std::uint8_t> tag;
    bool known = false;
    const auto check = [&]<typename X>(std::uint8_t position)
    {
        if (test_keyword<X>() != keyword.text)
            return;
        known = true;
        if (feature_kind_of<X>() == feature)
            tag = position;
    };
    std::uint8_t i = 0;
    (check.template operator()<Xs>(i++), ...);
    if (!known)
        syntax::throw_syntax_error(keyword, fmt::format("expected {} keyword", what));
    if (!tag)
        syntax::throw_error_at(keyword.position,
                               fmt::format("{} '{}' does not apply to the {} feature '{}'", what.substr(what.find(' ') + 1), keyword.text, kind_word(feature), syntax::printable(name.text)));
    return *tag;
}

class SketchParser
{
public:
    explicit SketchParser(std::string_view text) : m_lexer(text) {}

    void parse()
    {
        expect_open("'(' opening the sketch");
        expect_word("sketch");
        expect_open("'(' opening the features");
        expect_word(":features");
        while (m_lexer.peek().kind == TokenKind::open)
            parse_feature();
        expect_close("')' closing the features");
        expect_open("'(' opening the rules");
        expect_word(":rules");
        while (m_lexer.peek().kind == TokenKind::open)
            parse_rule();
        expect_close("')' closing the rules");
        expect_close("')' closing the sketch");
        m_lexer.expect_end();
    }

    std::vector<ParsedFeature> features;
    std::vector<ParsedRule> rules;

private:
    Token expect(TokenKind kind, std::string_view what) { return m_lexer.expect(kind, what); }
    void expect_open(std::string_view what) { m_lexer.expect(TokenKind::open, what); }
    void expect_close(std::string_view what) { m_lexer.expect(TokenKind::close, what); }
    void expect_word(std::string_view word) { m_lexer.expect_word(word); }

    void parse_feature()
    {
        expect_open("'(' opening a feature");
        const auto kind_token = m_lexer.next();
        if (kind_token.kind != TokenKind::word || (kind_token.text != "boolean" && kind_token.text != "numerical"))
            syntax::throw_syntax_error(kind_token, "expected 'boolean' or 'numerical'");
        const auto kind = kind_token.text == "boolean" ? FeatureKind::boolean : FeatureKind::numerical;
        const auto name = expect(TokenKind::word, "a feature name");
        if (!m_feature_by_name.emplace(std::string(name.text), features.size()).second)
            syntax::throw_error_at(name.position, fmt::format("feature '{}' is defined twice", syntax::printable(name.text)));
        const auto symbol = expect(TokenKind::string, "the feature's symbol in double quotes");
        const auto description = expect(TokenKind::string, "the feature's description in double quotes");
        syntax::ParsedConstructor constructor;
        syntax::ConstructorParser reader(m_lexer, { syntax::Dialect::base, false }, constructor.forest);
        constructor.root = reader.parse_framed(kind == FeatureKind::boolean ? syntax::Category::boolean : syntax::Category::numerical);
        expect_close("')' closing the feature");
        features.push_back(ParsedFeature { kind, std::string(symbol.text), std::string(description.text), std::move(constructor) });
    }

    void parse_rule()
    {
        expect_open("'(' opening a rule");
        ParsedRule rule;
        expect_open("'(' opening the conditions");
        expect_word(":conditions");
        while (m_lexer.peek().kind == TokenKind::open)
            rule.conditions.push_back(parse_item(ConditionKinds {}, "a condition"));
        expect_close("')' closing the conditions");
        expect_open("'(' opening the effects");
        expect_word(":effects");
        while (m_lexer.peek().kind == TokenKind::open)
            rule.effects.push_back(parse_item(EffectKinds {}, "an effect"));
        expect_close("')' closing the effects");
        expect_close("')' closing the rule");
        rules.push_back(std::move(rule));
    }

    template<typename Kinds>
    ParsedItem parse_item(Kinds kinds, std::string_view what)
    {
        expect_open(fmt::format("'(' opening {}", what));
        const auto keyword = expect(TokenKind::word, fmt::format("{} keyword", what));
        const auto name = expect(TokenKind::word, "a feature name");
        const auto found = m_feature_by_name.find(std::string(name.text));
        if (found == m_feature_by_name.end())
            syntax::throw_error_at(name.position, fmt::format("unknown feature '{}'", syntax::printable(name.text)));
        const auto tag = resolve_item(kinds, keyword, name, features[found->second].kind, what);
        expect_close("')' closing the item");
        return ParsedItem { tag, found->second };
    }

    Lexer m_lexer;
    std::unordered_map<std::string, std::size_t> m_feature_by_name;
};

/// Stores the record of the kind with this tag among `Kinds` for a feature; returns the
/// concrete variant record's index.
template<typename Variant, typename... Xs>
std::uint32_t store_item(quon::TypeList<Xs...>, const ParsedItem& item, const std::vector<ParsedFeature>& features, Repository& repository)
{
    std::uint32_t result = 0;
    const auto store = [&]<typename X>(std::uint8_t tag)
    {
        if (tag != item.tag)
            return;
        quon::Data<X> test {};
        test.feature = decltype(test.feature) { features[item.feature].stored };
        const auto test_index = repository.get_or_create(test).first;
        quon::Data<Variant> variant {};
        variant.value = decltype(variant.value)(test_index);
        result = repository.get_or_create(variant).first.value;
    };
    std::uint8_t i = 0;
    (store.template operator()<Xs>(i++), ...);
    return result;
}

template<typename FK>
std::uint32_t store_feature(ParsedFeature& feature, const kr::dl::NameResolver& resolver, Repository& repository)
{
    using C = typename FeatureKindTraits<FK>::category;
    quon::Data<ConcreteFeatureOf<FK>> concrete {};
    concrete.feature = kr::dl::store_constructor<BaseFamilyTag, C>(feature.constructor, resolver, *repository.get_dl_repository());
    concrete.symbol = feature.symbol;
    concrete.description = feature.description;
    const auto concrete_index = repository.get_or_create(concrete).first;
    quon::Data<FeatureOf<FK>> record {};
    record.value = decltype(record.value)(concrete_index);
    return repository.get_or_create(record).first.value;
}

void check_domain(const dremo::formalism::planning::PlanningDomain& domain, const Repository& repository)
{
    const auto& formalism = repository.get_dl_repository()->get_formalism_repository();
    if (!domain.repository || formalism.get() != domain.repository.get())
        throw std::invalid_argument("The domain is not the planning domain of the sketch repository's DL constructor repository.");
}

}

SketchView parse_sketch(const std::string& description, const dremo::formalism::planning::PlanningDomain& domain, Repository& repository)
{
    check_domain(domain, repository);
    SketchParser parser(description);
    parser.parse();
    const kr::dl::DomainNameResolver resolver(domain);
    for (const auto& feature : parser.features)
    {
        if (feature.kind == FeatureKind::boolean)
            kr::dl::check_constructor<BaseFamilyTag, kr::dl::BooleanTag>(feature.constructor, resolver);
        else
            kr::dl::check_constructor<BaseFamilyTag, kr::dl::NumericalTag>(feature.constructor, resolver);
    }

    for (auto& feature : parser.features)
        feature.stored = feature.kind == FeatureKind::boolean ? store_feature<ps::dl::BooleanFeature>(feature, resolver, repository)
                                                              : store_feature<ps::dl::NumericalFeature>(feature, resolver, repository);
    quon::Data<Sketch> sketch {};
    for (const auto& parsed : parser.rules)
    {
        quon::Data<Rule> rule {};
        for (const auto& item : parsed.conditions)
        {
            const auto concrete = store_item<ConcreteConditionVariantRecord>(ConditionKinds {}, item, parser.features, repository);
            quon::Data<ConditionVariantRecord> variant {};
            variant.value = decltype(variant.value)(quon::Index<ConcreteConditionVariantRecord> { concrete });
            rule.conditions.push_back(repository.get_or_create(variant).first);
        }
        for (const auto& item : parsed.effects)
        {
            const auto concrete = store_item<ConcreteEffectVariantRecord>(EffectKinds {}, item, parser.features, repository);
            quon::Data<EffectVariantRecord> variant {};
            variant.value = decltype(variant.value)(quon::Index<ConcreteEffectVariantRecord> { concrete });
            rule.effects.push_back(repository.get_or_create(variant).first);
        }
        sketch.rules.push_back(repository.get_or_create(rule).first);
    }
    const auto index = repository.get_or_create(sketch).first;
    return SketchView(index, repository.shared_from_this());
}

}
