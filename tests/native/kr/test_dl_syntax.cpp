/*
 * Tests the syntax layer below the builder. parse_constructor and ConstructorParser build nodes in
 * a ConstructorForest that record the keyword, number, predicate, polarity, objects and arguments.
 * Options choose the dialect and whether non-terminal names may stand as arguments. The keyword
 * table fixes which fields each keyword takes, and select_kind picks a kind from the count of
 * fields given and the predicate kind.
 */
#include "velka/kr/dl/parser/syntax.hpp"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using namespace velka::kr::dl::grammar::parser;

TEST(DlSyntax, NonTerminalsStandAsArgumentsWhereAllowed)
{
    const auto parsed = parse_constructor("(c_and C (c_top))", Category::concept_, { Dialect::base, true });
    const auto& node = parsed.node();
    ASSERT_EQ(node.arguments.size(), 2u);
    // An argument is either a NodeId into the forest or a NonTerminalReference. "C" starts at
    // column 8, after "(c_and ".
    const auto& reference = std::get<NonTerminalReference>(node.arguments[0]);
    EXPECT_EQ(reference.name, "C");
    EXPECT_EQ(reference.position.column, 8u);
    EXPECT_EQ(argument_category(parsed.forest, node.arguments[1]), Category::concept_);
    // With the second option false, the same non-terminal name is a syntax error.
    EXPECT_THROW(parse_constructor("(c_and C (c_top))", Category::concept_, { Dialect::base, false }), std::invalid_argument);
}

TEST(DlSyntax, RuleSeparatorEndsAnOptionalArgument)
{
    // parse_body reads a keyword and its fields without surrounding parentheses, as a grammar rule
    // body would be written.
    Lexer lexer("c_at_least 1 R or D");
    ConstructorForest forest;
    ConstructorParser parser(lexer, { Dialect::base, true }, forest);
    const auto& node = forest[parser.parse_body(Category::concept_)];
    EXPECT_EQ(node.keyword_text(), "c_at_least");
    EXPECT_EQ(node.number, 1u);
    // The optional concept argument ends at a token that cannot start a concept, and "or" is left
    // unconsumed for the caller.
    EXPECT_EQ(node.arguments.size(), 1u) << "'or' is not a concept";
    EXPECT_EQ(lexer.peek().text, "or");
}

TEST(DlSyntax, FieldsByKind)
{
    // Object names may contain spaces. The column of "b c" is that of its opening quote, 43.
    const auto parsed = parse_constructor("c_fillers (r_atomic_state \"on\" false) \"a\" \"b c\"", Category::concept_, {});
    const auto& node = parsed.node();
    const auto& role = parsed.forest[std::get<NodeId>(node.arguments.at(0))];
    EXPECT_EQ(role.keyword_text(), "r_atomic_state");
    EXPECT_EQ(role.predicate->name, "on");
    EXPECT_EQ(role.polarity, false);
    ASSERT_EQ(node.objects.size(), 2u);
    EXPECT_EQ(node.objects[1].name, "b c");
    EXPECT_EQ(node.objects[1].position.column, 43u);
}

TEST(DlSyntax, BooleansAndNumericalsOfBothDialects)
{
    EXPECT_EQ(base::parse_boolean_ast("(b_nonempty (r_universal))").node().keyword_text(), "b_nonempty");
    EXPECT_EQ(base::parse_numerical_ast("(n_distance (c_top) (r_universal) (c_bot))").node().arguments.size(), 3u);
    EXPECT_EQ(ext::parse_numerical_ast("(n_argument 2)").node().number, 2u);
    // b_argument is extension-only, and b_nonempty does not accept a boolean as its argument.
    EXPECT_THROW(base::parse_boolean_ast("(b_argument 0)"), std::invalid_argument);
    EXPECT_THROW(base::parse_boolean_ast("(b_nonempty (b_atomic_state \"p\" true))"), std::invalid_argument);
}

TEST(DlKeywords, TableGeneratedFromTheKindList)
{
    namespace language = velka::kr::dl::language;
    using language::FieldKind;
    // Each field pairs a field kind with whether it may be left out. The c_ form of atomic_state
    // has an optional polarity, and the b_ form requires one.
    EXPECT_EQ(language::keyword_table().size(), 40u);
    const auto fields = [](std::string_view keyword)
    {
        std::vector<std::pair<FieldKind, bool>> result;
        for (const auto& field : language::find_keyword(keyword)->fields)
            result.emplace_back(field.kind, field.optional);
        return result;
    };
    using Fields = std::vector<std::pair<FieldKind, bool>>;
    EXPECT_EQ(fields("c_at_least"), (Fields { { FieldKind::number, false }, { FieldKind::role_argument, false }, { FieldKind::concept_argument, true } }));
    EXPECT_EQ(fields("c_atomic_state"), (Fields { { FieldKind::predicate, false }, { FieldKind::polarity, true } }));
    EXPECT_EQ(fields("b_atomic_state"), (Fields { { FieldKind::predicate, false }, { FieldKind::polarity, false } }));
    EXPECT_EQ(fields("n_count"), (Fields { { FieldKind::concept_or_role_argument, false } }));
    EXPECT_EQ(language::find_keyword("r_atomic_goal")->alternatives.size(), 3u);
    EXPECT_TRUE(language::find_keyword("b_argument")->ext_only);
    EXPECT_FALSE(language::find_keyword("c_exactly")->ext_only);

    const auto& at_most = *language::find_keyword("c_at_most");
    // The count of fields given decides between kinds of the same keyword: c_at_most with 2 fields
    // and with 3 select different tags.
    EXPECT_EQ(language::select_kind(at_most, 2, std::nullopt)->tag, 14);
    EXPECT_EQ(language::select_kind(at_most, 3, std::nullopt)->tag, 17);
    const auto& goal = *language::find_keyword("c_atomic_goal");
    EXPECT_EQ(language::select_kind(goal, 2, velka::kr::dl::PredicateKind::derived)->tag, 7);
    // One field leaves out the goal polarity, which is required, so no kind matches and the result
    // is nullptr.
    EXPECT_EQ(language::select_kind(goal, 1, velka::kr::dl::PredicateKind::derived), nullptr) << "the goal polarity is required";
}

}
