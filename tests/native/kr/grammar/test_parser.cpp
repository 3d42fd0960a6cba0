/*
 * Tests parse_grammar against text descriptions. A table of inputs gives each one's exact to_text
 * listing, and each must parse back to the same view without new records. A table of malformed
 * inputs gives the exact std::invalid_argument message for each, and each must leave the
 * repository empty. Two further checks cover index reuse after clear and default polarity. Every
 * test builds its repository from the blocks fixture, so the predicate and object names in the
 * texts are the ones it declares.
 */
#include "fixtures.hpp"
#include "velka/kr/dl/grammar/parser.hpp"
#include "velka/kr/dl/grammar/text.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace velka::kr::dl::grammar;
using velka::kr::dl::grammar::base::parse_grammar;

namespace {

// One parameter of GrammarRoundTrip: name becomes the test's name suffix, description is the
// parser input, and listing is the exact text to_text must print.
struct RoundTrip
{
    const char* name;
    std::string description;
    std::string listing;
};

// Builds an expected listing with each rule on its own line, indented four spaces, between "(" and
// ")"; for example listing({ "(C ())" }) gives "(\n    (C ())\n)\n".
std::string listing(std::initializer_list<const char*> rules)
{
    std::string text = "(\n";
    for (const auto* rule : rules)
        text += std::string("    ") + rule + "\n";
    return text + ")\n";
}

class GrammarRoundTrip : public testing::TestWithParam<RoundTrip>
{
};

TEST_P(GrammarRoundTrip, ParsesAndPrintsTheListing)
{
    ConstructorRepositoryFactory factory;
    auto repository = test::make_repository(factory);
    const auto grammar = parse_grammar(GetParam().description, repository->get_domain(), *repository);
    EXPECT_EQ(to_text(grammar), GetParam().listing);
    // The listing reads back to the very records it was printed from.
    const auto size = repository->size();
    const auto again = parse_grammar(to_text(grammar), repository->get_domain(), *repository);
    EXPECT_EQ(again, grammar);
    // The unchanged size shows the second parse finds each record instead of storing a duplicate.
    EXPECT_EQ(repository->size(), size);
}

// The printer drops a category marker wherever the rules already tell the category. In
// CategoryToldByAnArgument, c_not D makes D a concept, so C, which derives D, loses its marker
// too; R with no alternatives keeps its marker. Rules print concepts, roles, booleans and
// numericals, each group in input order. A state atom's true polarity is not printed, duplicate
// objects are kept, and an empty object list leaves a double space or a space before ')'. A
// parenthesised whole alternative loses its frame.
const RoundTrip round_trips[] = {
    { "EmptyGrammar", "()", "(\n)\n" },
    { "RuleWithoutAlternatives", "((role R ()))", listing({ "(role R ())" }) },
    { "NestingAndNonTerminals",
      "((C (c_bot or c_and C (c_top) or D)) (D (c_not (c_and (c_top) (c_top)))))",
      listing({ "(C (c_bot or c_and C (c_top) or D))", "(D (c_not (c_and (c_top) (c_top))))" }) },
    { "CategoryMarkersOnlyWhereTheTextCannotTell", "((concept C (D)) (D ()))", listing({ "(concept C (D))", "(D ())" }) },
    { "CategoryToldByAnArgument", "((concept C (D)) (D ()) (concept E (c_not D)))", listing({ "(C (D))", "(D ())", "(E (c_not D))" }) },
    { "RulesPrintByCategoryInStoredOrder",
      "((N (n_count R)) (B (b_nonempty C)) (R (r_universal)) (C (c_top)) (R (r_inverse R)))",
      listing({ "(C (c_top))", "(R (r_universal))", "(R (r_inverse R))", "(B (b_nonempty C))", "(N (n_count R))" }) },
    { "ConceptKeywords",
      "((C (c_bot or c_top or c_atomic_state \"block\" or c_atomic_state \"clear\" or c_atomic_state \"tower\" true"
      " or c_atomic_goal \"block\" false or c_atomic_goal \"clear\" true or c_atomic_goal \"tower\" true"
      " or c_or C (c_bot) or c_all R C or c_some R (c_atomic_state \"clear\")"
      " or c_subset R (r_universal) or c_same_as R R or c_nominal \"a\"))"
      " (R (r_universal)))",
      listing({ "(C (c_bot or c_top or c_atomic_state \"block\" or c_atomic_state \"clear\" or c_atomic_state \"tower\""
                " or c_atomic_goal \"block\" false or c_atomic_goal \"clear\" true or c_atomic_goal \"tower\" true"
                " or c_or C (c_bot) or c_all R C or c_some R (c_atomic_state \"clear\")"
                " or c_subset R (r_universal) or c_same_as R R or c_nominal \"a\"))",
                "(R (r_universal))" }) },
    { "PlainAndQualifiedNumberRestrictions",
      "((C (c_at_least 2 R or c_at_least 2 R C or c_at_most 0 R or c_at_most 1 R (c_top) or c_exactly 4294967295 R"
      " or c_exactly 3 (r_inverse R) C)) (R (r_universal)))",
      listing({ "(C (c_at_least 2 R or c_at_least 2 R C or c_at_most 0 R or c_at_most 1 R (c_top) or c_exactly 4294967295 R"
                " or c_exactly 3 (r_inverse R) C))",
                "(R (r_universal))" }) },
    { "ObjectListsEmptyAndNot",
      "((C (c_one_of \"a\" \"b\" \"a\" or c_one_of or c_fillers R \"b\" or c_fillers R)) (R (r_universal)))",
      listing({ "(C (c_one_of \"a\" \"b\" \"a\" or c_one_of  or c_fillers R \"b\" or c_fillers R ))", "(R (r_universal))" }) },
    { "RoleKeywords",
      "((R (r_universal or r_atomic_state \"above\" or r_atomic_state \"on\" true or r_atomic_state \"reach\""
      " or r_atomic_goal \"above\" true or r_atomic_goal \"on\" false or r_atomic_goal \"reach\" true"
      " or r_and R R or r_or R (r_universal) or r_complement R or r_inverse R or r_composition (r_inverse R) R"
      " or r_transitive_closure R or r_reflexive_transitive_closure R or r_restriction R C or r_identity (c_top)))"
      " (C (c_top)))",
      listing({ "(C (c_top))",
                "(R (r_universal or r_atomic_state \"above\" or r_atomic_state \"on\" or r_atomic_state \"reach\""
                " or r_atomic_goal \"above\" true or r_atomic_goal \"on\" false or r_atomic_goal \"reach\" true"
                " or r_and R R or r_or R (r_universal) or r_complement R or r_inverse R or r_composition (r_inverse R) R"
                " or r_transitive_closure R or r_reflexive_transitive_closure R or r_restriction R C or r_identity (c_top)))" }) },
    { "BooleanAndNumericalKeywordsWithConceptOrRoleArguments",
      "((B (b_atomic_state \"ready\" true or b_atomic_state \"handempty\" false or b_atomic_state \"done\" true"
      " or b_atomic_goal \"ready\" false or b_atomic_goal \"handempty\" true or b_atomic_goal \"done\" false"
      " or b_nonempty C or b_nonempty R or b_nonempty (c_top) or b_nonempty (r_inverse R)))"
      " (N (n_count C or n_count (r_composition R R) or n_distance C R (c_top)))"
      " (C (c_top)) (R (r_universal)))",
      listing({ "(C (c_top))",
                "(R (r_universal))",
                "(B (b_atomic_state \"ready\" true or b_atomic_state \"handempty\" false or b_atomic_state \"done\" true"
                " or b_atomic_goal \"ready\" false or b_atomic_goal \"handempty\" true or b_atomic_goal \"done\" false"
                " or b_nonempty C or b_nonempty R or b_nonempty (c_top) or b_nonempty (r_inverse R)))",
                "(N (n_count C or n_count (r_composition R R) or n_distance C R (c_top)))" }) },
    { "CategoryInferredFromUseAndDerivation",
      "((X (Y)) (Y (Z)) (Z ()) (C (c_not X)))", listing({ "(X (Y))", "(Y (Z))", "(Z ())", "(C (c_not X))" }) },
    { "FramedAlternativeAndLayout", "(\n\t(C\n ((c_top) or\nC))\n)", listing({ "(C (c_top or C))" }) },
};

// The lambda names each instance after its parameter's name, so names must be unique and valid
// gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Descriptions, GrammarRoundTrip, testing::ValuesIn(round_trips), [](const auto& info) { return info.param.name; });

// One parameter of GrammarErrors: the input and the exact what() text expected for it.
struct Malformed
{
    const char* name;
    std::string description;
    std::string message;
};

class GrammarErrors : public testing::TestWithParam<Malformed>
{
};

TEST_P(GrammarErrors, RaiseInvalidArgumentNamingPositionAndTokenAndStoreNothing)
{
    ConstructorRepositoryFactory factory;
    auto repository = test::make_repository(factory);
    try
    {
        parse_grammar(GetParam().description, repository->get_domain(), *repository);
        FAIL() << "no error for " << GetParam().description;
    }
    catch (const std::invalid_argument& error)
    {
        // Messages start with a 1-based line and column. In Unclosed the input is 12 characters
        // long, so end of input is reported at column 13.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
    // Nothing may be stored even when complete rules come before the error, as in
    // ConflictingCategories, so a failed parse leaves a fresh repository empty.
    EXPECT_EQ(repository->size(), 0u);
}

const Malformed malformed[] = {
    { "Empty", "", "line 1, column 1: expected '(' opening the grammar, found end of input" },
    { "Unclosed", "((C (c_top))", "line 1, column 13: expected '(' opening a rule or ')' closing the grammar, found end of input" },
    { "TrailingText", "((C (c_top))) x", "line 1, column 15: expected nothing after the grammar's closing ')', found 'x'" },
    { "UnclosedName", "((C (c_atomic_state \"clear)))", "line 1, column 21: unterminated name: no closing '\"'" },
    { "MissingOr", "((C (c_top c_bot)))", "line 1, column 12: expected 'or' or ')' after an alternative, found 'c_bot'" },
    { "BadCategory", "((concep C (c_top)))", "line 1, column 3: expected a category (concept, role, boolean or numerical) before the non-terminal 'C', found 'concep'" },
    { "ReservedName", "((or (c_top)))", "line 1, column 3: 'or' cannot name a non-terminal" },
    { "WrongFieldCount", "(\n  (C (c_and C))\n)", "line 2, column 14: expected '(' opening a concept constructor, found ')'" },
    { "WrongFieldCountOfGroup",
      "((C (c_at_least 1)))",
      "line 1, column 18: expected '(' opening a role constructor, found ')'" },
    { "UnknownPredicate", "((C (c_atomic_state \"nope\")))", "line 1, column 21: the planning domain has no predicate \"nope\"" },
    { "WrongArity", "((C (c_atomic_goal \"on\" true)))", "line 1, column 20: 'c_atomic_goal' needs a predicate of arity 1, but \"on\" has arity 2" },
    { "UnknownObject", "((C (c_one_of \"a\" \"z\")))", "line 1, column 19: the planning domain has no object \"z\"" },
    { "UnknownNonTerminal", "((C (c_not X)))", "line 1, column 12: no rule defines the non-terminal 'X'" },
    { "ArgumentOfWrongCategory",
      "((C (c_not (r_universal))))",
      "line 1, column 13: expected a concept constructor, found 'r_universal'" },
    { "NameAsNumber", "((C (c_at_least C R)) (R (r_universal)))", "line 1, column 17: expected a number, found 'C'" },
    { "NumberTooLarge", "((C (c_at_least 4294967296 R)))", "line 1, column 17: expected a number from 0 to 4294967295, found '4294967296'" },
    { "PolarityExpected", "((C (c_atomic_goal \"clear\" 1)))", "line 1, column 28: expected a polarity, true or false, found '1'" },
    { "ConflictingCategories",
      "((C (c_top)) (R (r_universal or C)))",
      "line 1, column 33: the role 'R' cannot derive the concept 'C'" },
    { "ConflictingUse",
      "((C (c_top)) (R (r_universal)) (D (c_some C C)))",
      "line 1, column 43: the non-terminal 'C' is used as a role here but is a concept at line 1, column 6" },
    { "ConflictingUseBeforeTheRule",
      "((D (c_some C C)) (C (c_top)))",
      "line 1, column 13: the non-terminal 'C' is used as a role here but is a concept at line 1, column 23" },
    { "ControlCharacterInName",
      std::string("((C\0D (c_top)))", 15),
      "line 1, column 3: expected a category (concept, role, boolean or numerical) before the non-terminal '\\x00', found 'C'" },
    { "MarkerAgainstConstructor", "((role C (c_top)))", "line 1, column 11: the non-terminal 'C' is used as a concept here but is a role at line 1, column 8" },
    { "UndecidableCategory",
      "((X (Y)) (Y ()))",
      "line 1, column 3: cannot tell whether the non-terminal 'X' is a concept, a role, a boolean or a numerical; name its category in its rule, as in (concept X (...))" },
    { "NonemptyOfBoolean",
      "((B (b_nonempty B)))",
      "line 1, column 17: 'b_nonempty' takes a concept or a role, but the non-terminal 'B' is a boolean" },
};

INSTANTIATE_TEST_SUITE_P(Descriptions, GrammarErrors, testing::ValuesIn(malformed), [](const auto& info) { return info.param.name; });

// Clearing a repository must let later records take the indices a fresh one would give: both
// grammars get one index, both repositories hold as many records, and both print alike.
TEST(GrammarParser, ClearedRepositoryGivesTheSameIndices)
{
    ConstructorRepositoryFactory factory;
    auto fresh = test::make_repository(factory);
    auto reused = test::make_repository(factory);
    const std::string text = "((C (c_top or c_some R C)) (R (r_universal)))";
    // Fills reused with unrelated records first, so any records left after clear() would shift the
    // indices of the second parse.
    parse_grammar("((D (c_bot or c_not D)))", reused->get_domain(), *reused);
    reused->clear();
    const auto a = parse_grammar(text, fresh->get_domain(), *fresh);
    const auto b = parse_grammar(text, reused->get_domain(), *reused);
    EXPECT_EQ(a.get_index(), b.get_index());
    EXPECT_EQ(fresh->size(), reused->size());
    EXPECT_EQ(to_text(a), to_text(b));
}

// An omitted polarity after a state atom is stored as true, and an explicit false is kept.
TEST(GrammarParser, StateAtomsDefaultToPositivePolarity)
{
    ConstructorRepositoryFactory factory;
    auto repository = test::make_repository(factory);
    parse_grammar("((C (c_atomic_state \"clear\" or c_atomic_state \"holding\" false)) (R (r_atomic_state \"on\")))",
                  repository->get_domain(),
                  *repository);
    using velka::kr::dl::AtomicStateTag;
    using dremo::formalism::FluentTag;
    // clear and holding are both fluent, so both alternatives land in the fluent atomic-state
    // concept slot, at positions 0 and 1 in parse order.
    const auto& concepts = repository->get_slot<Concept<Family, AtomicStateTag<FluentTag>>>();
    ASSERT_EQ(concepts.size(), 2u);
    EXPECT_TRUE(concepts.at_position(0).polarity);
    EXPECT_FALSE(concepts.at_position(1).polarity);
    using FluentRole = Role<Family, AtomicStateTag<FluentTag>>;
    // "on" is the only fluent role atom parsed here, so it sits at position 0 of the fluent role
    // slot.
    EXPECT_TRUE(repository->get_slot<FluentRole>().at_position(0).polarity);
}

}
