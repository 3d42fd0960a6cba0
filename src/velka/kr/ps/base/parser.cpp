/*
 * Reads a sketch description completely before storing any of it. SketchParser follows the grammar
 * with one Lexer, collecting features, whose DL constructors are read with names still unresolved,
 * and then rules whose items point at those features. parse_sketch then resolves every
 * constructor's names against the domain, and only after that stores the features, the rules and
 * the sketch.
 */
#include "velka/kr/ps/base/parser.hpp"

#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/dl/parser/builder.hpp"
#include "velka/kr/dl/parser/syntax.hpp"
#include "velka/kr/ps/common/reading.hpp"
#include "velka/kr/ps/common/storing.hpp"

#include <string_view>
#include <vector>

namespace velka::kr::ps::base::dl {

namespace {

namespace syntax = kr::dl::grammar::parser;
using syntax::Lexer;
using syntax::TokenKind;

// Compile-time word tables built from the sketch kind lists and passed to FeatureListReader when
// it reads feature kinds and item kinds.
constexpr auto feature_kinds = feature_kind_words(FeatureKinds {});
constexpr auto condition_kinds = item_kind_words<FeatureKinds>(ConditionKinds {});
constexpr auto effect_kinds = item_kind_words<FeatureKinds>(EffectKinds {});

// The conditions and effects of one rule in text order, kept unstored until parse_sketch has
// checked the whole description.
struct ParsedRule
{
    std::vector<ParsedItem> conditions;
    std::vector<ParsedItem> effects;
};

class SketchParser
{
public:
    // m_lexer is declared before m_features, so it is constructed first; the reader is handed that
    // lexer, so this declaration order must stay.
    explicit SketchParser(std::string_view text) : m_lexer(text), m_features(m_lexer, feature_kinds) {}

    // Each loop here and in parse_rule runs while the next token is '(', so empty feature, rule,
    // condition and effect lists are accepted.
    void parse()
    {
        expect_open("'(' opening the sketch");
        expect_word("sketch");
        expect_open("'(' opening the features");
        expect_word(":features");
        while (m_lexer.peek().kind == TokenKind::open)
            m_features.read_feature(features, [this](syntax::Category category) { return parse_constructor(category); });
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
    void expect_open(std::string_view what) { m_lexer.expect(TokenKind::open, what); }
    void expect_close(std::string_view what) { m_lexer.expect(TokenKind::close, what); }
    void expect_word(std::string_view word) { m_lexer.expect_word(word); }

    /// Reads a framed constructor; its names are checked against the domain once the whole text is read.
    syntax::ParsedConstructor parse_constructor(syntax::Category category)
    {
        syntax::ParsedConstructor constructor;
        syntax::ConstructorParser reader(m_lexer, { syntax::Dialect::base, false }, constructor.forest);
        // The constructor keeps its own forest, and its root points into that forest.
        constructor.root = reader.parse_framed(category);
        return constructor;
    }

    void parse_rule()
    {
        expect_open("'(' opening a rule");
        ParsedRule rule;
        expect_open("'(' opening the conditions");
        expect_word(":conditions");
        while (m_lexer.peek().kind == TokenKind::open)
            rule.conditions.push_back(m_features.read_item(condition_kinds, features, "a condition"));
        expect_close("')' closing the conditions");
        expect_open("'(' opening the effects");
        expect_word(":effects");
        while (m_lexer.peek().kind == TokenKind::open)
            rule.effects.push_back(m_features.read_item(effect_kinds, features, "an effect"));
        expect_close("')' closing the effects");
        expect_close("')' closing the rule");
        rules.push_back(std::move(rule));
    }

    Lexer m_lexer;
    FeatureListReader m_features;
};

}

// The domain check, the parse and every name check run before store_features, so a failure comes
// before any store call. Rules and the sketch go through get_or_create, so identical rules share
// one index.
SketchView parse_sketch(const std::string& description, const dremo::formalism::planning::PlanningDomain& domain, Repository& repository)
{
    check_planning_domain(domain, repository, "sketch");
    SketchParser parser(description);
    parser.parse();
    const kr::dl::DomainNameResolver resolver(domain);
    for (const auto& feature : parser.features)
        check_parsed_constructor<BaseFamilyTag>(feature.constructor, resolver);

    store_features<FeatureOf, ConcreteFeatureOf>(FeatureKinds {}, parser.features, resolver, repository);
    quon::Data<Sketch> sketch {};
    for (const auto& parsed : parser.rules)
    {
        quon::Data<Rule> rule {};
        rule.conditions = store_items<ConditionVariantRecord, ConcreteConditionVariantRecord>(ConditionKinds {}, parsed.conditions, parser.features, repository);
        rule.effects = store_items<EffectVariantRecord, ConcreteEffectVariantRecord>(EffectKinds {}, parsed.effects, parser.features, repository);
        sketch.rules.push_back(repository.get_or_create(rule).first);
    }
    const auto index = repository.get_or_create(sketch).first;
    return SketchView(index, repository.shared_from_this());
}

}
