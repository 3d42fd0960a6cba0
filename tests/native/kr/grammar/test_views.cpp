/*
 * Tests the typed views over a parsed grammar. every_kind holds one alternative of each of the 49
 * constructor kinds. The fixture parses it once so tests can walk from a rule to its alternatives,
 * to the constructor in each, to the kind record, and print each level. Further tests fix how
 * views compare and hash by index and repository number, that views share ownership of their
 * repository, how fmt format specs apply to the printed text, and where each record kind sits in
 * RecordKinds.
 */
#include "fixtures.hpp"
#include "velka/kr/dl/grammar/parser.hpp"
#include "velka/kr/dl/grammar/text.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace velka::kr::dl::grammar;
using velka::kr::dl::BooleanTag;
using velka::kr::dl::ConceptTag;
using velka::kr::dl::NumericalTag;
using velka::kr::dl::RoleTag;
using velka::kr::dl::grammar::base::parse_grammar;

namespace {

/// One alternative per kind, in kind order, each category in a rule of its own.
const char* const every_kind =
    "((C (c_bot or c_top or c_atomic_state \"block\" or c_atomic_state \"clear\" or c_atomic_state \"tower\""
    " or c_atomic_goal \"block\" false or c_atomic_goal \"clear\" true or c_atomic_goal \"tower\" true"
    " or c_and C (c_not D) or c_or (c_top) C or c_not D or c_all R C or c_some R (c_atomic_state \"block\")"
    " or c_at_least 2 R or c_at_most 0 R or c_exactly 4294967295 R"
    " or c_at_least 2 R C or c_at_most 1 R (c_top) or c_exactly 3 (r_inverse R) C"
    " or c_subset R S or c_same_as R (r_universal) or c_fillers R \"a\" \"b\" or c_one_of \"a\" \"b\" or c_nominal \"a\"))"
    " (D (c_bot))"
    " (R (r_universal or r_atomic_state \"above\" or r_atomic_state \"on\" or r_atomic_state \"reach\""
    " or r_atomic_goal \"above\" false or r_atomic_goal \"on\" true or r_atomic_goal \"reach\" false"
    " or r_and R S or r_or R S or r_complement R or r_inverse R or r_composition (r_inverse R) R"
    " or r_transitive_closure R or r_reflexive_transitive_closure R or r_restriction R C or r_identity C))"
    " (S (r_universal))"
    " (B (b_atomic_state \"ready\" true or b_atomic_state \"handempty\" false or b_atomic_state \"done\" true"
    " or b_atomic_goal \"ready\" false or b_atomic_goal \"handempty\" true or b_atomic_goal \"done\" false"
    " or b_nonempty C))"
    " (N (n_count (r_composition R S) or n_distance C R D)))";

// Expected to_text of each kind record, in the order the test visits them: 24 concepts, 16 roles,
// 7 booleans, 2 numericals. Every record prints framed in parentheses. The concept and role state
// atoms here carry no polarity in the text, unlike the boolean ones.
const std::vector<std::string> framed_kind_texts = {
    "(c_bot)",
    "(c_top)",
    "(c_atomic_state \"block\")",
    "(c_atomic_state \"clear\")",
    "(c_atomic_state \"tower\")",
    "(c_atomic_goal \"block\" false)",
    "(c_atomic_goal \"clear\" true)",
    "(c_atomic_goal \"tower\" true)",
    "(c_and C (c_not D))",
    "(c_or (c_top) C)",
    "(c_not D)",
    "(c_all R C)",
    "(c_some R (c_atomic_state \"block\"))",
    "(c_at_least 2 R)",
    "(c_at_most 0 R)",
    "(c_exactly 4294967295 R)",
    "(c_at_least 2 R C)",
    "(c_at_most 1 R (c_top))",
    "(c_exactly 3 (r_inverse R) C)",
    "(c_subset R S)",
    "(c_same_as R (r_universal))",
    "(c_fillers R \"a\" \"b\")",
    "(c_one_of \"a\" \"b\")",
    "(c_nominal \"a\")",
    "(r_universal)",
    "(r_atomic_state \"above\")",
    "(r_atomic_state \"on\")",
    "(r_atomic_state \"reach\")",
    "(r_atomic_goal \"above\" false)",
    "(r_atomic_goal \"on\" true)",
    "(r_atomic_goal \"reach\" false)",
    "(r_and R S)",
    "(r_or R S)",
    "(r_complement R)",
    "(r_inverse R)",
    "(r_composition (r_inverse R) R)",
    "(r_transitive_closure R)",
    "(r_reflexive_transitive_closure R)",
    "(r_restriction R C)",
    "(r_identity C)",
    "(b_atomic_state \"ready\" true)",
    "(b_atomic_state \"handempty\" false)",
    "(b_atomic_state \"done\" true)",
    "(b_atomic_goal \"ready\" false)",
    "(b_atomic_goal \"handempty\" true)",
    "(b_atomic_goal \"done\" false)",
    "(b_nonempty C)",
    "(n_count (r_composition R S))",
    "(n_distance C R D)",
};

class GrammarViews : public testing::Test
{
protected:
    // Member order matters: factory is built before repository uses it, and repository before
    // grammar is parsed into it, since members initialise in declaration order.
    GrammarViews() : repository(test::make_repository(factory)), grammar(parse_grammar(every_kind, repository->get_domain(), *repository)) {}

    /// The alternatives of the first rule of category C.
    template<typename C>
    std::vector<View<ConstructorOrNonTerminal<Family, C>>> first_rule()
    {
        // rules<C>() holds rule indices per category; front() is the rule for C, R, B or N, since
        // D and S come later in every_kind.
        const auto& rule = repository->get<DerivationRule<Family, C>>(get_data(grammar).rules<C>().front());
        std::vector<View<ConstructorOrNonTerminal<Family, C>>> result;
        for (const auto alternative : rule.alternatives)
            result.emplace_back(alternative, repository);
        return result;
    }

    template<typename C>
    static View<Constructor<Family, C>> constructor_of(const View<ConstructorOrNonTerminal<Family, C>>& argument)
    {
        // Takes the constructor index out of the variant, so the argument must hold a constructor,
        // not a non-terminal; the result reuses the argument's handle, so both refer to one
        // repository.
        return View<Constructor<Family, C>>(get_data(argument).value.template get<quon::Index<Constructor<Family, C>>>(), argument.get_handle());
    }

    ConstructorRepositoryFactory factory;
    ConstructorRepositoryPtr repository;
    GrammarView grammar;
};

TEST_F(GrammarViews, EveryKindPrintsFramedAndTheCategoryViewAgrees)
{
    std::vector<std::string> texts;
    std::vector<std::string> names;
    // Visits the categories in concept, role, boolean, numerical order, which is the order of
    // framed_kind_texts.
    quon::for_each_type(quon::TypeList<ConceptTag, RoleTag, BooleanTag, NumericalTag> {},
                        [&]<typename C>()
                        {
                            const auto alternatives = first_rule<C>();
                            for (std::size_t position = 0; position < alternatives.size(); ++position)
                            {
                                const auto constructor = constructor_of<C>(alternatives[position]);
                                // Alternatives are listed in kind order, so the tag is the position.
                                EXPECT_EQ(get_data(constructor).value.tag(), position);
                                // visit calls the lambda with the typed index of whichever kind
                                // the constructor holds; X is that kind's record type.
                                get_data(constructor).value.visit(
                                    [&](auto kind_index)
                                    {
                                        using X = index_target_t<decltype(kind_index)>;
                                        const View<X> kind(kind_index, repository);
                                        texts.push_back(to_text(kind));
                                        names.push_back(record_name<X>());
                                        // The constructor, the alternative holding it, and fmt on
                                        // the kind must all print the same framed text.
                                        EXPECT_EQ(to_text(constructor), texts.back());
                                        EXPECT_EQ(to_text(alternatives[position]), texts.back());
                                        EXPECT_EQ(fmt::format("{}", kind), texts.back());
                                    });
                            }
                        });
    EXPECT_EQ(texts, framed_kind_texts);
    // 49 is 24 concept, 16 role, 7 boolean and 2 numerical kinds. Index 2 is c_atomic_state
    // "block", on a static predicate, and index 30, the seventh role, is r_atomic_goal "reach", on
    // a derived one.
    ASSERT_EQ(names.size(), 49u);
    EXPECT_EQ(names.front(), "ConceptBot");
    EXPECT_EQ(names[2], "ConceptAtomicStateStatic");
    EXPECT_EQ(names[30], "RoleAtomicGoalDerived");
    EXPECT_EQ(names.back(), "NumericalDistance");
}

TEST_F(GrammarViews, AccessorsReachArgumentsOfTheirCategory)
{
    using velka::kr::dl::DistanceTag;
    using velka::kr::dl::RoleFillersTag;
    const auto numericals = first_rule<NumericalTag>();
    // numericals[1] is n_distance C R D, so its lhs, mid and rhs print as C, R and D.
    const auto distance_index = get_data(constructor_of<NumericalTag>(numericals[1])).value.get<quon::Index<Numerical<Family, DistanceTag>>>();
    const View<Numerical<Family, DistanceTag>> distance(distance_index, repository);
    const auto& record = get_data(distance);
    EXPECT_EQ(to_text(View<ConstructorOrNonTerminal<Family, ConceptTag>>(record.lhs, repository)), "C");
    EXPECT_EQ(to_text(View<ConstructorOrNonTerminal<Family, RoleTag>>(record.mid, repository)), "R");
    EXPECT_EQ(to_text(View<ConstructorOrNonTerminal<Family, ConceptTag>>(record.rhs, repository)), "D");

    // A non-terminal argument names the NonTerminal record, whose view prints the bare name.
    const auto& argument = get_data(View<ConstructorOrNonTerminal<Family, RoleTag>>(record.mid, repository));
    const View<NonTerminal<Family, RoleTag>> non_terminal(argument.value.get<quon::Index<NonTerminal<Family, RoleTag>>>(), repository);
    EXPECT_EQ(get_data(non_terminal).name, "R");
    EXPECT_EQ(to_text(non_terminal), "R");

    const auto concepts = first_rule<ConceptTag>();
    // Position 21 of the concept rule is c_fillers R "a" "b", and the objects keep their text
    // order.
    const auto fillers_index = get_data(constructor_of<ConceptTag>(concepts[21])).value.get<quon::Index<Concept<Family, RoleFillersTag>>>();
    const auto& fillers = get_data(View<Concept<Family, RoleFillersTag>>(fillers_index, repository));
    ASSERT_EQ(fillers.objects.size(), 2u);
    // object_name maps the stored object value back to the name the domain gave it.
    EXPECT_EQ(repository->get_domain().object_name(fillers.objects[0].value), "a");
    EXPECT_EQ(repository->get_domain().object_name(fillers.objects[1].value), "b");
}

TEST_F(GrammarViews, EqualityAndHashUseIndexAndRepositoryNumber)
{
    auto second = test::make_repository(factory);  // number 1
    ConstructorRepositoryFactory other_factory;
    auto other = test::make_repository(other_factory);  // number 0 again

    const GrammarView a(quon::Index<GrammarTag<Family>> { 0 }, repository);
    // Equality compares only index and repository number, so a view on another factory's
    // repository with the same number is equal.
    EXPECT_EQ(a, GrammarView(quon::Index<GrammarTag<Family>> { 0 }, other));
    EXPECT_NE(a, GrammarView(quon::Index<GrammarTag<Family>> { 0 }, second));
    EXPECT_NE(a, GrammarView(quon::Index<GrammarTag<Family>> { 1 }, repository));

    // The hashes are pinned exactly; moving to repository number 1 raises the hash by exactly 1,
    // from 511152643220 to 511152643221.
    EXPECT_EQ(hash_view(a), 511152643220u);
    EXPECT_EQ(hash_view(GrammarView(quon::Index<GrammarTag<Family>> { 1 }, repository)), 511152649940u);
    EXPECT_EQ(hash_view(GrammarView(quon::Index<GrammarTag<Family>> { 0 }, second)), 511152643221u);
    EXPECT_EQ(hash_view(GrammarView(quon::Index<GrammarTag<Family>> { 0xFFFFFFFF }, repository)), 780661840979u);
    // The class plays no part in the hash.
    EXPECT_EQ(hash_view(View<Concept<Family, velka::kr::dl::BotTag>>(quon::Index<Concept<Family, velka::kr::dl::BotTag>> { 0 }, repository)),
              511152643220u);
}

TEST_F(GrammarViews, EmptyVariantAnywhereRaises)
{
    // A constructor-or-non-terminal stored without a value, as no parser would store it.
    quon::Data<ConstructorOrNonTerminal<Family, ConceptTag>> empty {};
    const auto empty_index = repository->get_or_create(empty).first;
    quon::Data<Concept<Family, velka::kr::dl::NegationTag>> negation {};
    negation.arg = empty_index;
    const auto constructor = repository->get_or_create_constructor(negation);
    try
    {
        // Printing reaches the empty argument through the negation and must throw
        // std::runtime_error with the variant's message.
        to_text(View<Constructor<Family, ConceptTag>>(constructor, repository));
        FAIL();
    }
    catch (const std::runtime_error& error)
    {
        EXPECT_STREQ(error.what(), "variant::apply: no value");
    }
}

TEST_F(GrammarViews, ViewsKeepTheirRepositoryAliveAndStaleViewsRaise)
{
    const auto listing = to_text(grammar);
    const auto copy = grammar;
    // copy shares ownership of the repository, so dropping the fixture's pointer still leaves it
    // readable.
    repository.reset();
    EXPECT_EQ(to_text(copy), listing);

    auto fresh = test::make_repository(factory);
    const auto view = parse_grammar("((C (c_top)))", fresh->get_domain(), *fresh);
    // clear() removes the records that view refers to, so printing it throws std::out_of_range.
    fresh->clear();
    EXPECT_THROW(to_text(view), std::out_of_range);
}

TEST(GrammarListing, EmptyGrammarPrintsOpenAndClose)
{
    ConstructorRepositoryFactory factory;
    auto repository = test::make_repository(factory);
    EXPECT_EQ(to_text(parse_grammar("()", repository->get_domain(), *repository)), "(\n)\n");
    // The fixture's repository is the factory's first and gets number 0; the next one made gets 1.
    EXPECT_EQ(repository->get_index(), 0u);
    EXPECT_EQ(test::make_repository(factory)->get_index(), 1u);
}

TEST(GrammarListing, FormattersApplyTheStringSpecificationToTheWholeText)
{
    ConstructorRepositoryFactory factory;
    auto repository = test::make_repository(factory);
    const auto grammar = parse_grammar("((C (c_not (c_top))))", repository->get_domain(), *repository);
    // The listing is 28 characters, so width 30 with fill '*' and left alignment adds two stars at
    // the end.
    EXPECT_EQ(fmt::format("{:*<30}", grammar), "(\n    (C (c_not (c_top)))\n)\n**");
    // Precision cuts the text to its first 6 characters: '(', the newline and the four-space
    // indent.
    EXPECT_EQ(fmt::format("{:.6}", grammar), "(\n    ");
    const auto& rule = repository->get<DerivationRule<Family, ConceptTag>>(get_data(grammar).rules<ConceptTag>().front());
    // A lone alternative prints framed, unlike inside its rule's listing. "(c_not (c_top))" is 15
    // characters, so width 17 right-aligned adds 2 leading spaces, and centring puts one space on
    // each side.
    const View<ConstructorOrNonTerminal<Family, ConceptTag>> alternative(rule.alternatives.front(), repository);
    EXPECT_EQ(fmt::format("{:>17}", alternative), "  (c_not (c_top))");
    EXPECT_EQ(fmt::format("[{:^17}]", alternative), "[ (c_not (c_top)) ]");
}

}

namespace {

TEST(GrammarRepository, SlotLayout)
{
    // There are 66 record kinds. The 49 kind records sit at 0 to 48, with concepts ending at
    // NominalTag on 23 and roles starting at UniversalTag on 24. Then come four per category of
    // Constructor, ConstructorOrNonTerminal, NonTerminal and DerivationRule, starting at 49, 53,
    // 57 and 61, and the grammar record at 65.
    static_assert(RecordKinds::size == 66);
    static_assert(quon::index_of_v<Concept<Family, velka::kr::dl::NominalTag>, RecordKinds> == 23);
    static_assert(quon::index_of_v<Role<Family, velka::kr::dl::UniversalTag>, RecordKinds> == 24);
    static_assert(quon::index_of_v<Numerical<Family, velka::kr::dl::DistanceTag>, RecordKinds> == 48);
    static_assert(quon::index_of_v<Constructor<Family, ConceptTag>, RecordKinds> == 49);
    static_assert(quon::index_of_v<ConstructorOrNonTerminal<Family, ConceptTag>, RecordKinds> == 53);
    static_assert(quon::index_of_v<NonTerminal<Family, ConceptTag>, RecordKinds> == 57);
    static_assert(quon::index_of_v<DerivationRule<Family, ConceptTag>, RecordKinds> == 61);
    static_assert(quon::index_of_v<GrammarTag<Family>, RecordKinds> == 65);
    // Folds int(pointer_table) over a type list, counting the slots that set it.
    const auto pointer_tables = []<typename... Xs>(quon::TypeList<Xs...>) { return (0 + ... + int(quon::RepositorySlot<Xs>::pointer_table)); };
    EXPECT_EQ(pointer_tables(RecordKinds()), 21);
    EXPECT_EQ(pointer_tables(KindRecords()), 4);
}

}
