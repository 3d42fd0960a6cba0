/*
 * Checks record views over the constructor repository. Parsing text through the fixture's
 * Evaluator yields a category index, and category_view pairs it with the repository handle.
 * to_text, syntactic_complexity, fmt formatting and view hashing then read the stored records
 * through that view. The parameterised suite computes prefix text and complexity twice: once
 * through the category view and once through the kind record its variant holds, and both paths
 * must agree. The other tests cover width and precision specs, equality by index plus repository
 * number, errors for empty variants and cleared repositories, and the complexity of a deeply
 * shared tree.
 */
#include "fixture.hpp"
#include "velka/kr/dl/semantics/constructor_views.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

namespace semantics_test {
namespace {

using RecordRepository = velka::kr::dl::semantics::ConstructorRepository;

template<typename X>
using RecordView = velka::kr::dl::semantics::RecordView<X>;

// Parses text as category C and wraps the resulting category index with the evaluator's repository
// handle, so every later read goes through e.constructors. Parse errors reach the caller
// unchanged.
template<typename C>
RecordView<Constructor<BaseFamilyTag, C>> category_view(Evaluator& e, const std::string& text)
{
    return { e.parse<C>(text).get_index(), e.constructors };
}

/// The text and complexity of the kind record that a category view's variant holds.
template<typename C>
std::pair<std::string, std::uint64_t> kind_text_and_complexity(const RecordView<Constructor<BaseFamilyTag, C>>& view)
{
    // Fetches the category record and visits its variant, which hands the lambda a kind index of
    // the concrete kind type. index_target_t recovers that record type, so a view of exactly that
    // kind can be built.
    return view.get_repository().get(view.get_index()).value.visit(
        [&](auto kind_index)
        {
            using X = velka::kr::dl::language::index_target_t<decltype(kind_index)>;
            // The kind view shares the category view's handle, so both read the same repository.
            const RecordView<X> kind_view(kind_index, view.get_handle());
            return std::make_pair(velka::kr::dl::semantics::to_text(kind_view), velka::kr::dl::semantics::syntactic_complexity(kind_view));
        });
}

struct ViewCase
{
    const char* description;
    const char* text;
    std::uint64_t complexity;
};

// GoogleTest calls this to print a parameter, so failure output and test names show only the input
// description.
void PrintTo(const ViewCase& c, std::ostream* out)
{
    *out << c.description;
}

class ViewTexts : public testing::TestWithParam<ViewCase>
{
};

template<typename C>
void expect_case(Evaluator& e, const ViewCase& c)
{
    // The description is the framed input text, and it is what gets parsed here; c.text holds the
    // expected prefix form.
    const auto view = category_view<C>(e, c.description);
    EXPECT_EQ(velka::kr::dl::semantics::to_text(view), c.text);
    EXPECT_EQ(velka::kr::dl::semantics::syntactic_complexity(view), c.complexity);
    // The kind record must give the same text and complexity as its category wrapper, so the
    // category layer adds no token and no count.
    EXPECT_EQ(kind_text_and_complexity(view), std::make_pair(std::string(c.text), c.complexity));
}

TEST_P(ViewTexts, PrefixTextAndComplexityOfCategoryAndKindViews)
{
    Evaluator e(toy_task().domain);
    // Characters 1 and 2 follow the opening parenthesis. "(c_bot)" gives "c_" and selects
    // ConceptTag. Any other prefix, such as "n_" in "(n_count ...)", falls through to
    // NumericalTag. Each description must therefore start with "(" and a two-character category
    // prefix.
    const std::string keyword = std::string(GetParam().description).substr(1, 2);
    if (keyword == "c_")
        expect_case<ConceptTag>(e, GetParam());
    else if (keyword == "r_")
        expect_case<RoleTag>(e, GetParam());
    else if (keyword == "b_")
        expect_case<BooleanTag>(e, GetParam());
    else
        expect_case<NumericalTag>(e, GetParam());
}

// Most expectations count one per constructor token: "(c_and (c_bot) (c_not (c_top)))" is 4. The
// two equal c_not arms of the next case count separately, giving 5. The cases for c_at_least,
// c_exactly, c_fillers and c_one_of expect 1 whatever their arguments. A c_fillers with no objects
// prints a trailing space after its role.
INSTANTIATE_TEST_SUITE_P(
    Semantics,
    ViewTexts,
    testing::Values(ViewCase { "(c_bot)", "@c_bot", 1 },
                    ViewCase { "(r_universal)", "@r_universal", 1 },
                    ViewCase { "(c_atomic_state \"holding\")", "@c_atomic_state \"holding\"", 1 },
                    ViewCase { "(c_atomic_goal \"red\" false)", "@c_atomic_goal \"red\" false", 1 },
                    ViewCase { "(r_atomic_goal \"reach\" true)", "@r_atomic_goal \"reach\" true", 1 },
                    ViewCase { "(c_and (c_bot) (c_not (c_top)))", "@c_and @c_bot @c_not @c_top", 4 },
                    ViewCase { "(c_and (c_not (c_top)) (c_not (c_top)))", "@c_and @c_not @c_top @c_not @c_top", 5 },
                    ViewCase { "(c_some (r_atomic_state \"at\") (c_nominal \"c1\"))", "@c_some @r_atomic_state \"at\" @c_nominal \"c1\"", 3 },
                    ViewCase { "(c_at_least 2 (r_inverse (r_universal)))", "@c_at_least 2 @r_inverse @r_universal", 1 },
                    ViewCase { "(c_exactly 4294967295 (r_universal) (c_top))", "@c_exactly 4294967295 @r_universal @c_top", 1 },
                    ViewCase { "(c_fillers (r_and (r_universal) (r_universal)) \"c2\" \"c0\")",
                               "@c_fillers @r_and @r_universal @r_universal \"c2\" \"c0\"",
                               1 },
                    ViewCase { "(c_fillers (r_universal))", "@c_fillers @r_universal ", 1 },
                    ViewCase { "(c_one_of \"c2\" \"c0\")", "@c_one_of \"c2\" \"c0\"", 1 },
                    ViewCase { "(c_same_as (r_atomic_state \"link\") (r_transitive_closure (r_atomic_state \"next\")))",
                               "@c_same_as @r_atomic_state \"link\" @r_transitive_closure @r_atomic_state \"next\"",
                               4 },
                    ViewCase { "(r_restriction (r_complement (r_universal)) (c_top))", "@r_restriction @r_complement @r_universal @c_top", 4 },
                    ViewCase { "(r_identity (c_atomic_state \"marked\"))", "@r_identity @c_atomic_state \"marked\"", 2 },
                    ViewCase { "(b_nonempty (c_top))", "@b_nonempty @c_top", 2 },
                    ViewCase { "(b_nonempty (r_atomic_state \"reach\"))", "@b_nonempty @r_atomic_state \"reach\"", 2 },
                    ViewCase { "(n_count (r_composition (r_universal) (r_inverse (r_universal))))",
                               "@n_count @r_composition @r_universal @r_inverse @r_universal",
                               5 },
                    ViewCase { "(n_distance (c_top) (r_universal) (c_bot))", "@n_distance @c_top @r_universal @c_bot", 4 }));

TEST(Views, FormattingAppliesTheSpecificationToTheWholeText)
{
    Evaluator e(toy_task().domain);
    const auto view = category_view<ConceptTag>(e, "(c_not (c_top))");
    EXPECT_EQ(fmt::format("{}", view), "@c_not @c_top");
    // "@c_not @c_top" is 13 characters, so width 15 right-aligns it behind two spaces.
    EXPECT_EQ(fmt::format("[{:>15}]", view), "[  @c_not @c_top]");
    // Precision 8 cuts the text to "@c_not @", and width 14 then fills 6 '*' on the right. The
    // spec applies to the whole text, not to each token.
    EXPECT_EQ(fmt::format("[{:*<14.8}]", view), "[@c_not @******]");
    // The same record written in framed style gives back the parenthesised input form.
    EXPECT_EQ(velka::kr::dl::semantics::constructor_text(*e.constructors,
                                                         velka::kr::dl::semantics::AnyRecord(view.get_index()),
                                                         velka::kr::dl::language::framed_text),
              "(c_not (c_top))");

    // Booleans over atoms print without at-sign for the sketch features' own frames.
    quon::Data<Boolean<BaseFamilyTag, AtomicGoalTag<FluentTag>>> goal {};
    // The predicate is looked up by name and the optional is dereferenced directly, so "holding"
    // must exist in the toy domain.
    goal.predicate = PredicateIndex<FluentTag> { e.resolver.find_predicate("holding")->index };
    goal.polarity = true;
    // The first member of get_or_create's result is the record index that the view wraps.
    const RecordView<Boolean<BaseFamilyTag, AtomicGoalTag<FluentTag>>> boolean { e.constructors->get_or_create(goal).first, e.constructors };
    // format_sexpr writes the keyword bare, while to_text prefixes it with '@'.
    EXPECT_EQ(velka::kr::dl::semantics::format_sexpr(boolean), "b_atomic_goal \"holding\" true");
    EXPECT_EQ(velka::kr::dl::semantics::to_text(boolean), "@b_atomic_goal \"holding\" true");
}

TEST(Views, HashAndEqualityByIndexAndRepositoryNumber)
{
    // Pins the hash of (index, repository number) pairs, so a change in how the pair is mixed
    // fails here.
    EXPECT_EQ(quon::hash_view_identity(0, 0), 511152643220u);
    EXPECT_EQ(quon::hash_view_identity(5, 1), 511152649662u);

    // Two factories number their first repositories alike: views of equal indices compare
    // equal although the repositories and records differ.
    Evaluator first(toy_task().domain);
    Evaluator second(toy_task().domain);
    const auto top = category_view<ConceptTag>(first, "(c_top)");
    const auto bot = category_view<ConceptTag>(second, "(c_bot)");
    // Both views hold index 0 of a repository numbered 0, so they compare and hash equal even
    // though one holds c_top and the other c_bot.
    EXPECT_EQ(top, bot);
    EXPECT_EQ(quon::hash_view(top), quon::hash_view(bot));
    EXPECT_EQ(quon::hash_view(top), quon::hash_view_identity(0, 0));
    // c_top is stored after c_bot in the second repository, so its index differs from top's, and
    // the views differ.
    const auto second_top = category_view<ConceptTag>(second, "(c_top)");
    EXPECT_FALSE(top == second_top);

    // This factory numbers its repositories 0 and then 1. Discarding the first create leaves
    // numbered_one with number 1.
    BasicConstructorRepositoryFactory<BaseFamilyTag> factory;
    factory.create(toy_task().domain.repository);
    const auto numbered_one = factory.create(toy_task().domain.repository);
    const RecordView<Constructor<BaseFamilyTag, ConceptTag>> other_number(top.get_index(), numbered_one);
    // Same index, different repository number: the views are unequal.
    EXPECT_FALSE(top == other_number);
}

TEST(Views, EmptyVariantsAndStaleIndicesRaise)
{
    Evaluator e(toy_task().domain);
    // A value-initialised Data leaves the category variant empty.
    quon::Data<Constructor<BaseFamilyTag, ConceptTag>> empty_concept {};
    const RecordView<Constructor<BaseFamilyTag, ConceptTag>> empty { e.constructors->get_or_create(empty_concept).first, e.constructors };
    quon::Data<Concept<BaseFamilyTag, NegationTag>> negation {};
    // The negation record is valid itself, but its argument points at the empty category, so the
    // error surfaces one level down.
    negation.arg = empty.get_index();
    const RecordView<Concept<BaseFamilyTag, NegationTag>> around_empty { e.constructors->get_or_create(negation).first, e.constructors };
    const RecordView<Numerical<BaseFamilyTag, CountTag>> empty_argument { e.constructors->get_or_create(quon::Data<Numerical<BaseFamilyTag, CountTag>> {}).first,
                                                                          e.constructors };
    // Passes only if f throws runtime_error with exactly this message. A normal return records a
    // failure, and any other exception type escapes and fails the test.
    const auto expect_no_value = [](auto&& f)
    {
        try
        {
            f();
            ADD_FAILURE() << "no error";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "variant::apply: no value");
        }
    };
    expect_no_value([&] { velka::kr::dl::semantics::to_text(empty); });
    expect_no_value([&] { velka::kr::dl::semantics::syntactic_complexity(empty); });
    expect_no_value([&] { velka::kr::dl::semantics::to_text(around_empty); });
    expect_no_value([&] { velka::kr::dl::semantics::syntactic_complexity(around_empty); });
    expect_no_value([&] { velka::kr::dl::semantics::to_text(empty_argument); });
    expect_no_value([&] { velka::kr::dl::semantics::syntactic_complexity(empty_argument); });

    const auto view = category_view<ConceptTag>(e, "(c_and (c_top) (c_bot))");
    // clear drops the records, but the view still holds its old index, so every lookup through it
    // throws out_of_range.
    e.constructors->clear();
    EXPECT_THROW(velka::kr::dl::semantics::to_text(view), std::out_of_range);
    EXPECT_THROW(velka::kr::dl::semantics::syntactic_complexity(view), std::out_of_range);
}

TEST(Views, DeepSharedConstructorsCountAsTreesWithoutWalkingThem)
{
    Evaluator e(toy_task().domain);
    // Each level holds the one below twice: a tree of 2^61 - 1 constructors in 61 records.
    auto index = e.parse<ConceptTag>("(c_top)").get_index();
    // Levels 1 to 60 each wrap the previous index in a union with equal arms, so complexity
    // follows c(k) = 2·c(k−1) + 1 from c(0) = 1 for c_top. That gives c(1) = 3 and c(60) = 2^61 −
    // 1.
    for (int level = 1; level < 61; ++level)
    {
        quon::Data<Concept<BaseFamilyTag, UnionTag>> both {};
        both.lhs = index;
        both.rhs = index;
        // Each union differs from the one below in its arguments, so every level adds a new record
        // and returns its category index.
        index = e.constructors->get_or_create_constructor(both);
    }
    EXPECT_EQ(velka::kr::dl::semantics::syntactic_complexity(RecordView<Constructor<BaseFamilyTag, ConceptTag>>(index, e.constructors)),
              (std::uint64_t(1) << 61) - 1);
}

}
}
