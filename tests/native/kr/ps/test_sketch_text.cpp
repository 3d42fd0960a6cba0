// Sketch listings, parsing errors and syntactic complexity.

#include "fixture.hpp"
#include "velka/kr/dl/parser/builder.hpp"
#include "velka/kr/dl/domain_name_resolver.hpp"
#include "velka/kr/ps/base/complexity.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace ps_test {

namespace {

// link and red appear in no action effect, so they keep their initial values in every state; move
// changes at and pick adds holding.
const char* toy_domain = R"(
(define (domain toy)
  (:requirements :strips :negative-preconditions)
  (:constants c0 c1 c2)
  (:predicates (link ?x ?y) (red ?x) (at ?x ?y) (holding ?x))
  (:action move
    :parameters (?x ?y ?z)
    :precondition (and (at ?x ?y) (link ?y ?z)) :effect (and (not (at ?x ?y)) (at ?x ?z)))
  (:action pick
    :parameters (?x ?y)
    :precondition (and (red ?x) (at ?x ?y) (not (holding ?x))) :effect (holding ?x)))
)";

const char* toy_problem = R"(
(define (problem toy-1) (:domain toy)
  (:objects o3 o4)
  (:init (link c0 c1) (link c1 c2) (red o3) (at o3 c0) (at o4 c1))
  (:goal (and (at o3 c2) (holding o3))))
)";

}

// The task is built on the first call and the same object is returned afterwards, so every test
// that calls this shares one task and its state spaces.
Task& toy_task()
{
    static const auto task = Task::from_texts(toy_domain, toy_problem);
    return *task;
}

namespace {

// Both feature kinds, every condition and effect keyword, and DL constructors of every
// shape: nullary, predicate with polarity, number with role, object lists (one of them
// empty). The listing names features in order of first use, so this text is its own
// listing.
const char* full_sketch = R"((sketch
    (:features
        (boolean b_0 "h" "something is held" (b_nonempty (c_atomic_state "holding")))
        (boolean b_1 "" "" (b_nonempty (c_and (c_top) (c_atomic_goal "red" false))))
        (numerical n_0 "l" "objects with two links" (n_count (c_at_least 2 (r_atomic_state "link"))))
        (numerical n_1 "d" "distance from c0 to nothing" (n_distance (c_one_of "c0" "c1") (r_atomic_state "link") (c_one_of )))
    )
    (:rules
        (
            (:conditions (positive b_0) (negative b_1) (equal_zero n_0) (greater_zero n_1))
            (:effects (positive b_0) (negative b_1) (unchanged b_0) (increases n_0) (decreases n_1) (unchanged n_1))
        )
        (
            (:conditions )
            (:effects )
        )
    )
)
)";

// Records in the sketch repository plus those in its DL constructor repository; an unchanged sum
// shows that a parse added nothing.
std::uint64_t num_records(const Sketches& sketches) { return sketches.repository->size() + sketches.repository->get_dl_repository()->size(); }

TEST(SketchText, ListingOfAParsedSketchIsItsDescriptionAndParsesBackToTheSameRecords)
{
    auto& task = toy_task();
    Sketches sketches(task.domain);
    const auto sketch = sketches.parse(full_sketch, task.domain);
    // The listing must reproduce the input text exactly, indentation and closing newline included.
    EXPECT_EQ(to_string(sketch), full_sketch);

    const auto before = num_records(sketches);
    // Parsing the listing finds the same sketch record and creates no new record, so equal text
    // maps to the records already stored.
    const auto again = sketches.parse(to_string(sketch), task.domain);
    EXPECT_EQ(again.get_index(), sketch.get_index());
    EXPECT_EQ(num_records(sketches), before);

    const auto rules = get_data(sketch).rules;
    ASSERT_EQ(rules.size(), 2u);
    const auto rule = sibling(sketch, rules[0]);
    EXPECT_EQ(to_string(rule),
              "(\n    (:conditions (positive b_0) (negative b_1) (equal_zero n_0) (greater_zero n_1))\n"
              "    (:effects (positive b_0) (negative b_1) (unchanged b_0) (increases n_0) (decreases n_1) (unchanged n_1))\n)");
    EXPECT_EQ(to_string(sibling(sketch, rules[1])), "(\n    (:conditions )\n    (:effects )\n)");
    // A variant prints its one item with fresh names; a concrete test names its feature by index.
    const auto second_condition = sibling(sketch, get_data(rule).conditions[1]);
    EXPECT_EQ(to_string(second_condition), "(negative b_0)");
    // visit_variant hands the lambda the concrete test type that the variant holds.
    visit_variant(get_variant(second_condition),
                  [&](const auto& concrete)
                  {
                      // A concrete test names its feature f_ followed by the feature record's
                      // index, not by a listing name.
                      EXPECT_EQ(to_string(concrete), "(negative f_" + std::to_string(get_data(concrete).feature.value) + ")");
                      const auto feature = get_test_feature(concrete);
                      EXPECT_EQ(to_string(feature),
                                "(boolean b_" + std::to_string(feature.get_index().value)
                                    + R"( "" "" (b_nonempty (c_and (c_top) (c_atomic_goal "red" false)))))");
                  });
}

TEST(SketchText, EmptySketch)
{
    auto& task = toy_task();
    Sketches sketches(task.domain);
    const auto empty = base::dl::SketchFactory::create_empty(*sketches.repository);
    // An empty sketch still lists both sections, each closed on its own line.
    EXPECT_EQ(to_string(empty), "(sketch\n    (:features\n    )\n    (:rules\n    )\n)\n");
    EXPECT_EQ(base::dl::SketchFactory::create_empty_description(), to_string(empty));
    // Parsing that listing returns the same record that create_empty made.
    EXPECT_EQ(sketches.parse(to_string(empty), task.domain).get_index(), empty.get_index());
    // With no features and no rules there is nothing to count, so the complexity is 0.
    EXPECT_EQ(syntactic_complexity(empty), 0u);
}

TEST(SketchText, ClearedRepositoryRefusesOldViews)
{
    auto& task = toy_task();
    Sketches sketches(task.domain);
    const auto sketch = sketches.parse(full_sketch, task.domain);
    sketches.repository->clear();
    // After clear, printing through a view taken before it throws std::out_of_range.
    EXPECT_THROW(to_string(sketch), std::out_of_range);
}

// One malformed input: the features text, the rules text, and the exact message the parser must
// raise.
struct Malformed
{
    const char* features;
    const char* rules;
    const char* message;
};

void PrintTo(const Malformed& c, std::ostream* out) { *out << c.message; }

class SketchErrors : public testing::TestWithParam<Malformed>
{
};

std::string sketch_text(const char* features, const char* rules) { return std::string("(sketch\n(:features ") + features + ")\n(:rules " + rules + "))"; }

TEST_P(SketchErrors, NameLineColumnAndTokenAndStoreNothing)
{
    auto& task = toy_task();
    Sketches sketches(task.domain);
    // Parsing a valid sketch first gives the repository records, so an unchanged count shows that
    // the failed parse stored nothing.
    sketches.parse(full_sketch, task.domain);
    const auto before = num_records(sketches);
    const auto& c = GetParam();
    try
    {
        sketches.parse(sketch_text(c.features, c.rules), task.domain);
        // Reached only if parse returned instead of throwing.
        FAIL() << "no error for " << c.message;
    }
    catch (const std::invalid_argument& e)
    {
        EXPECT_EQ(std::string(e.what()), c.message);
    }
    EXPECT_EQ(num_records(sketches), before);
}

// Well-formed boolean and numerical definitions that the rows combine; bb defines b twice.
const char* const b = R"((boolean b "" "" (b_nonempty (c_atomic_state "holding"))))";
const char* const n = R"((numerical n "" "" (n_count (c_atomic_state "red"))))";
const std::string bn = std::string(b) + " " + n;
const std::string bb = std::string(b) + " " + b;

// Each row breaks one rule of the syntax or of feature typing. The position points at the
// offending token: unknown features at their name, kind mismatches at the keyword.
INSTANTIATE_TEST_SUITE_P(
    Table,
    SketchErrors,
    testing::Values(
        Malformed { bn.c_str(), "((:conditions (positive x)) (:effects )))", "line 3, column 33: unknown feature 'x'" },
        Malformed { b, "((:conditions ) (:effects (unchanged n))))", "line 3, column 46: unknown feature 'n'" },
        Malformed { bb.c_str(), "", "line 2, column 79: feature 'b' is defined twice" },
        Malformed { bn.c_str(), "((:conditions (positive n)) (:effects )))", "line 3, column 24: condition 'positive' does not apply to the numerical feature 'n'" },
        Malformed { bn.c_str(), "((:conditions (equal_zero b)) (:effects )))", "line 3, column 24: condition 'equal_zero' does not apply to the boolean feature 'b'" },
        Malformed { bn.c_str(), "((:conditions ) (:effects (increases b))))", "line 3, column 36: effect 'increases' does not apply to the boolean feature 'b'" },
        Malformed { bn.c_str(), "((:conditions (unchanged b)) (:effects )))", "line 3, column 24: expected a condition keyword, found 'unchanged'" },
        Malformed { bn.c_str(), "((:conditions ) (:effects (greater_zero n))))", "line 3, column 36: expected an effect keyword, found 'greater_zero'" },
        Malformed { R"((boolean b "" "" (b_nonempty (c_atomic_state "flying"))))", "", "line 2, column 57: the planning domain has no predicate \"flying\"" },
        Malformed { R"((numerical n "" "" (b_nonempty (c_top))))", "", "line 2, column 32: expected a numerical constructor, found 'b_nonempty'" },
        Malformed { R"((boolean b "" (b_nonempty (c_top))))", "", "line 2, column 26: expected the feature's description in double quotes, found '('" },
        Malformed { R"((integer b "" "" (b_nonempty (c_top))))", "", "line 2, column 13: expected 'boolean' or 'numerical', found 'integer'" },
        Malformed { "", "((:conditions ) (:effects )", "line 3, column 38: expected ')' closing the sketch, found end of input" },
        Malformed { "", "((:conditions ) (:effects )))) extra", "line 3, column 40: expected the end of the description, found 'extra'" }));

TEST(SketchErrors, DomainOfAnotherRepositoryIsRefused)
{
    auto& task = toy_task();
    auto other = dfp::PlanningDomain::from_text(R"((define (domain other) (:predicates (p ?x)) (:action a :parameters (?x) :precondition (p ?x) :effect (not (p ?x)))))");
    Sketches sketches(other);
    // The repository is built over another domain, so parsing against the toy domain raises
    // std::invalid_argument even though the text fits the toy domain.
    EXPECT_THROW(sketches.parse(full_sketch, task.domain), std::invalid_argument);
}

struct Complexity
{
    const char* constructor;
    // Expected complexity of the constructor text alone.
    std::uint64_t value;
};

void PrintTo(const Complexity& c, std::ostream* out) { *out << c.constructor; }

class SyntacticComplexity : public testing::TestWithParam<Complexity>
{
};

TEST_P(SyntacticComplexity, OfTheConstructorAndOfItsFeature)
{
    auto& task = toy_task();
    Sketches sketches(task.domain);
    const auto& c = GetParam();
    const std::string text(c.constructor);
    // Texts starting with "(b_" become boolean features tested with positive; all others become
    // numerical features tested with equal_zero, so each kind gets a condition that applies to it.
    const bool boolean = text.starts_with("(b_");
    const auto sketch = sketches.parse(std::string("(sketch (:features (") + (boolean ? "boolean" : "numerical") + " f \"\" \"\" " + text
                                           + ")) (:rules ((:conditions (" + (boolean ? "positive" : "equal_zero") + " f)) (:effects ))))",
                                       task.domain);
    const auto rule = sibling(sketch, get_data(sketch).rules[0]);
    const auto complexity = visit_variant(get_variant(sibling(sketch, get_data(rule).conditions[0])),
                                          [](const auto& test)
                                          {
                                              using X = index_target_t<typename std::remove_cvref_t<decltype(test)>::Index>;
                                              return syntactic_complexity<typename TestOf<X>::feature_kind>(get_test_feature(test));
                                          });
    // The feature and the whole one-rule sketch both count one more than the table value; the
    // first row expects 3.
    EXPECT_EQ(complexity, c.value + 1);
    EXPECT_EQ(syntactic_complexity(sketch), c.value + 1);
}

INSTANTIATE_TEST_SUITE_P(Table,
                         SyntacticComplexity,
                         testing::Values(Complexity { "(b_nonempty (c_top))", 2 },
                                         Complexity { "(b_nonempty (c_and (c_top) (c_bot)))", 4 },
                                         Complexity { "(b_nonempty (c_not (c_and (c_top) (c_bot))))", 5 },
                                         Complexity { "(b_nonempty (c_at_least 2 (r_transitive_closure (r_inverse (r_atomic_state \"link\")))))", 2 },
                                         Complexity { "(n_count (c_exactly 1 (r_atomic_state \"link\") (c_not (c_top))))", 2 },
                                         Complexity { "(n_count (c_fillers (r_atomic_state \"link\") \"c0\"))", 2 },
                                         Complexity { "(n_count (c_subset (r_atomic_state \"link\") (r_atomic_state \"at\")))", 4 },
                                         Complexity { "(n_count (r_restriction (r_atomic_state \"link\") (c_top)))", 4 },
                                         Complexity { "(n_count (r_identity (c_top)))", 3 },
                                         Complexity { "(n_distance (c_top) (r_universal) (c_bot))", 4 },
                                         Complexity { "(b_nonempty (c_and (c_atomic_state \"red\") (c_atomic_state \"red\")))", 4 }));

}

}
