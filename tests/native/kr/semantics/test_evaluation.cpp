/*
 * Checks the constructor evaluator on a small toy task and defines toy_task, the shared task the
 * differential tests also use. A table fixes the text each constructor kind gives in the initial
 * state, for ground and lifted states alike. Further tests check four things. State-independent
 * values are interned once. Bad input throws with nothing interned and every pool entry returned.
 * Deep nesting evaluates on a small stack. Values computed once per task never reach an evaluation
 * over another task, another state repository or a cleared constructor repository.
 */
#include "../run_with_stack.hpp"
#include "fixture.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>

namespace semantics_test {
namespace {

// Static: link (a cycle 0 <-> 1), next (a chain 0 -> 1 -> 2), red. Fluent: at, holding.
// Derived: reach (transitive closure of at), marked (holding). Objects: the constants
// c0, c1, c2 (0 to 2), then o3 and o4 (3 and 4).
const char* toy_domain = R"(
(define (domain toy)
  (:requirements :strips :negative-preconditions :derived-predicates :existential-preconditions)
  (:constants c0 c1 c2)
  (:predicates (link ?x ?y) (next ?x ?y) (red ?x) (at ?x ?y) (holding ?x) (reach ?x ?y) (marked ?x))
  (:derived (reach ?x ?y) (at ?x ?y))
  (:derived (reach ?x ?z) (exists (?y) (and (at ?x ?y) (reach ?y ?z))))
  (:derived (marked ?x) (holding ?x))
  (:action move-link :parameters (?x ?y ?z)
    :precondition (and (at ?x ?y) (link ?y ?z)) :effect (and (not (at ?x ?y)) (at ?x ?z)))
  (:action move-next :parameters (?x ?y ?z)
    :precondition (and (at ?x ?y) (next ?y ?z)) :effect (and (not (at ?x ?y)) (at ?x ?z)))
  (:action pick :parameters (?x)
    :precondition (and (red ?x) (not (holding ?x))) :effect (holding ?x)))
)";

// The goal mixes fluent, static and derived literals of both signs, so goal constructors have
// something to find for each kind.
const char* toy_problem = R"(
(define (problem toy-1) (:domain toy)
  (:objects o3 o4)
  (:init (link c0 c1) (link c1 c0) (next c0 c1) (next c1 c2) (red c1) (red o3) (at o3 c0) (at o4 c1))
  (:goal (and (at o3 c2) (not (at o4 c1)) (holding o3)
              (red o3) (not (red c0)) (next c0 c1) (not (link c0 c2))
              (reach o3 c2) (not (marked c1)))))
)";

}

// Built on the first call and then shared: states that one test adds with expand_all stay for
// every later test in the process.
Task& toy_task()
{
    static const auto task = Task::from_texts(toy_domain, toy_problem);
    return *task;
}

namespace {

// Produces the text of the universal role over n objects in ascending pair order. a + b is zero
// only for (0, 0), the one pair printed without a leading separator, and all_pairs(5) lists 25
// pairs.
std::string all_pairs(std::uint32_t n)
{
    std::string text = "role{";
    for (std::uint32_t a = 0; a < n; ++a)
        for (std::uint32_t b = 0; b < n; ++b)
            text += (a + b ? ", (" : "(") + std::to_string(a) + ", " + std::to_string(b) + ")";
    return text + "}";
}

// Pairs a constructor text with the text its evaluation must produce.
struct Case
{
    std::string constructor;
    std::string expected;
};

// Names each instance by its constructor text in test output.
void PrintTo(const Case& c, std::ostream* os) { *os << c.constructor; }

class InitialStateTable : public ::testing::TestWithParam<Case>
{
};

// Ground and lifted evaluation of state 0 must both print the expected text.
TEST_P(InitialStateTable, GroundAndLiftedStatesGiveTheExpectedDenotation)
{
    auto& task = toy_task();
    Evaluator evaluator(task.domain);
    const auto& [constructor, expected] = GetParam();
    EXPECT_EQ(evaluator.evaluate_text(constructor, task.ground.state(0)), expected) << "ground";
    EXPECT_EQ(evaluator.evaluate_text(constructor, task.lifted.state(0)), expected) << "lifted";
}

// at holds for (o3, c0) and (o4, c1), so c_atomic_state "at" is {3, 4}, and reach, derived from
// at, matches it. (not (red c0)) gives {0} for c_atomic_goal "red" false, and (not (link c0 c2))
// gives (0, 2) for r_atomic_goal "link" false. No reach goal literal is negative, so that role is
// empty: c_all over it is true everywhere and its reflexive closure is the identity. The last
// distance starts at red {1, 3} and reaches c0 in one inverse link step.
const Case cases[] = {
    // Concepts.
    { R"((c_bot))", "concept{}" },
    { R"((c_top))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_atomic_state "red"))", "concept{1, 3}" },
    { R"((c_atomic_state "red" false))", "concept{0, 2, 4}" },
    { R"((c_atomic_state "at"))", "concept{3, 4}" },
    { R"((c_atomic_state "holding"))", "concept{}" },
    { R"((c_atomic_state "holding" false))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_atomic_state "reach"))", "concept{3, 4}" },
    { R"((c_atomic_state "marked" false))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_atomic_goal "red" true))", "concept{3}" },
    { R"((c_atomic_goal "red" false))", "concept{0}" },
    { R"((c_atomic_goal "at" true))", "concept{3}" },
    { R"((c_atomic_goal "at" false))", "concept{4}" },
    { R"((c_atomic_goal "holding" false))", "concept{}" },
    { R"((c_atomic_goal "reach" true))", "concept{3}" },
    { R"((c_atomic_goal "marked" false))", "concept{1}" },
    { R"((c_atomic_goal "marked" true))", "concept{}" },
    { R"((c_and (c_atomic_state "red") (c_atomic_state "at")))", "concept{3}" },
    { R"((c_or (c_atomic_state "red") (c_atomic_state "at")))", "concept{1, 3, 4}" },
    { R"((c_not (c_atomic_state "red")))", "concept{0, 2, 4}" },
    { R"((c_all (r_atomic_state "link") (c_atomic_state "red")))", "concept{0, 2, 3, 4}" },
    { R"((c_all (r_atomic_goal "reach" false) (c_bot)))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_some (r_atomic_state "link") (c_atomic_state "red")))", "concept{0}" },
    { R"((c_at_least 1 (r_atomic_state "next")))", "concept{0, 1}" },
    { R"((c_at_least 0 (r_atomic_state "next")))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_at_most 0 (r_atomic_state "next")))", "concept{2, 3, 4}" },
    { R"((c_exactly 1 (r_atomic_state "next")))", "concept{0, 1}" },
    { R"((c_at_least 1 (r_atomic_state "next") (c_atomic_state "red")))", "concept{0}" },
    { R"((c_at_most 0 (r_atomic_state "next") (c_atomic_state "red")))", "concept{1, 2, 3, 4}" },
    { R"((c_exactly 0 (r_atomic_state "next") (c_bot)))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_subset (r_atomic_state "next") (r_atomic_state "link")))", "concept{0, 2, 3, 4}" },
    { R"((c_subset (r_atomic_state "at") (r_atomic_state "reach")))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_same_as (r_atomic_state "link") (r_inverse (r_atomic_state "link"))))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_same_as (r_atomic_state "next") (r_atomic_state "link")))", "concept{0, 2, 3, 4}" },
    { R"((c_fillers (r_atomic_state "link") "c1"))", "concept{0}" },
    { R"((c_fillers (r_atomic_state "next") "c1" "c2"))", "concept{}" },
    { R"((c_fillers (r_transitive_closure (r_atomic_state "next")) "c1" "c2"))", "concept{0}" },
    { R"((c_fillers (r_atomic_state "next")))", "concept{0, 1, 2, 3, 4}" },
    { R"((c_one_of "c2" "c0" "c2"))", "concept{0, 2}" },
    { R"((c_one_of))", "concept{}" },
    { R"((c_nominal "c1"))", "concept{1}" },
    // Roles.
    { R"((r_universal))", all_pairs(5) },
    { R"((r_atomic_state "link"))", "role{(0, 1), (1, 0)}" },
    { R"((r_atomic_state "at"))", "role{(3, 0), (4, 1)}" },
    { R"((r_atomic_state "reach"))", "role{(3, 0), (4, 1)}" },
    { R"((r_atomic_state "at" false))", "role{(0, 0), (0, 1), (0, 2), (0, 3), (0, 4), (1, 0), (1, 1), (1, 2), (1, 3), (1, 4), (2, 0), (2, 1), (2, 2), (2, 3), (2, 4), (3, 1), (3, 2), (3, 3), (3, 4), (4, 0), (4, 2), (4, 3), (4, 4)}" },
    { R"((r_atomic_goal "next" true))", "role{(0, 1)}" },
    { R"((r_atomic_goal "link" false))", "role{(0, 2)}" },
    { R"((r_atomic_goal "at" true))", "role{(3, 2)}" },
    { R"((r_atomic_goal "at" false))", "role{(4, 1)}" },
    { R"((r_atomic_goal "reach" true))", "role{(3, 2)}" },
    { R"((r_atomic_goal "reach" false))", "role{}" },
    { R"((r_and (r_atomic_state "link") (r_atomic_state "next")))", "role{(0, 1)}" },
    { R"((r_or (r_atomic_state "link") (r_atomic_state "next")))", "role{(0, 1), (1, 0), (1, 2)}" },
    { R"((r_complement (r_universal)))", "role{}" },
    { R"((r_complement (r_complement (r_atomic_state "next"))))", "role{(0, 1), (1, 2)}" },
    { R"((r_inverse (r_atomic_state "next")))", "role{(1, 0), (2, 1)}" },
    { R"((r_composition (r_atomic_state "next") (r_atomic_state "next")))", "role{(0, 2)}" },
    { R"((r_composition (r_atomic_state "next") (r_atomic_goal "reach" false)))", "role{}" },
    { R"((r_transitive_closure (r_atomic_state "next")))", "role{(0, 1), (0, 2), (1, 2)}" },
    { R"((r_transitive_closure (r_atomic_state "link")))", "role{(0, 0), (0, 1), (1, 0), (1, 1)}" },
    { R"((r_reflexive_transitive_closure (r_atomic_state "next")))", "role{(0, 0), (0, 1), (0, 2), (1, 1), (1, 2), (2, 2), (3, 3), (4, 4)}" },
    { R"((r_reflexive_transitive_closure (r_atomic_goal "reach" false)))", "role{(0, 0), (1, 1), (2, 2), (3, 3), (4, 4)}" },
    { R"((r_restriction (r_atomic_state "link") (c_atomic_state "red")))", "role{(0, 1)}" },
    { R"((r_restriction (r_atomic_state "link") (c_top)))", "role{(0, 1), (1, 0)}" },
    { R"((r_identity (c_atomic_state "red")))", "role{(1, 1), (3, 3)}" },
    // Booleans.
    { R"((b_atomic_state "red" true))", "true" },
    { R"((b_atomic_state "holding" true))", "false" },
    { R"((b_atomic_state "holding" false))", "true" },
    { R"((b_atomic_state "at" false))", "false" },
    { R"((b_atomic_state "reach" true))", "true" },
    { R"((b_atomic_state "marked" true))", "false" },
    { R"((b_atomic_goal "red" true))", "true" },
    { R"((b_atomic_goal "red" false))", "true" },
    { R"((b_atomic_goal "next" false))", "false" },
    { R"((b_atomic_goal "at" false))", "true" },
    { R"((b_atomic_goal "holding" false))", "false" },
    { R"((b_atomic_goal "marked" false))", "true" },
    { R"((b_atomic_goal "marked" true))", "false" },
    { R"((b_nonempty (c_atomic_state "holding")))", "false" },
    { R"((b_nonempty (r_atomic_state "link")))", "true" },
    // Numericals.
    { R"((n_count (c_top)))", "5" },
    { R"((n_count (c_bot)))", "0" },
    { R"((n_count (r_universal)))", "25" },
    { R"((n_count (r_atomic_state "link" false)))", "23" },
    { R"((n_distance (c_nominal "c0") (r_atomic_state "next") (c_nominal "c2")))", "2" },
    { R"((n_distance (c_nominal "c0") (r_atomic_state "next") (c_nominal "c1")))", "1" },
    { R"((n_distance (c_nominal "c1") (r_atomic_goal "reach" false) (c_one_of "c1" "c2")))", "0" },
    { R"((n_distance (c_nominal "c2") (r_atomic_state "next") (c_nominal "c0")))", "4294967295" },
    { R"((n_distance (c_bot) (r_universal) (c_top)))", "4294967295" },
    { R"((n_distance (c_top) (r_universal) (c_bot)))", "4294967295" },
    { R"((n_distance (c_atomic_state "red") (r_inverse (r_atomic_state "link")) (c_nominal "c0")))", "1" },
};

INSTANTIATE_TEST_SUITE_P(Toy, InitialStateTable, ::testing::ValuesIn(cases));

// Static and goal constructors read nothing that changes between states. The fluent at concept
// stays {3, 4} because each move deletes one at atom of an object and adds another. So each
// evaluation must return the same interned index in every state. The final count of 2 concept
// denotations, one for the goal concept and one for the at concept, shows that no state interned a
// new one.
TEST(Evaluation, StaticAndGoalKindsAreTheSameInEveryState)
{
    auto& task = toy_task();
    task.lifted.expand_all();
    task.ground.expand_all();
    ASSERT_EQ(task.lifted.states->size(), task.ground.states->size());
    // Requires more than 10 states, so the loop covers states beyond the initial one.
    ASSERT_GT(task.lifted.states->size(), 10u);
    Evaluator evaluator(task.domain);
    const auto static_kind = evaluator.parse<RoleTag>(R"((r_atomic_state "next"))");
    const auto goal_kind = evaluator.parse<ConceptTag>(R"((c_atomic_goal "at" false))");
    const auto fluent_kind = evaluator.parse<ConceptTag>(R"((c_atomic_state "at"))");
    const auto static_index = evaluator.evaluate(static_kind, task.lifted.state(0)).get_index();
    const auto goal_index = evaluator.evaluate(goal_kind, task.ground.state(0)).get_index();
    const auto fluent_index = evaluator.evaluate(fluent_kind, task.ground.state(0)).get_index();
    for (std::uint32_t s = 0; s < task.lifted.states->size(); ++s)
    {
        EXPECT_EQ(evaluator.evaluate(static_kind, task.lifted.state(s)).get_index(), static_index);
        EXPECT_EQ(evaluator.evaluate(goal_kind, task.ground.state(s)).get_index(), goal_index);
        EXPECT_EQ(evaluator.evaluate(fluent_kind, task.ground.state(s)).get_index(), fluent_index) << "o3 and o4 are always somewhere";
    }
    EXPECT_EQ(evaluator.denotations->size<ConceptTag>(), 2u);
}

// ---------------------------------------------------------------------------------------
// Errors: a clear exception, nothing interned, every temporary back in its pool.

template<typename C>
std::uint64_t interned(const Evaluator& e)
{
    // Counts the distinct denotations of category C interned so far.
    return e.denotations->size<C>();
}

// Every builder pool must have all its owned entries free again, meaning each temporary taken
// during a failed evaluation was given back.
void expect_nothing_left_over(Evaluator& e)
{
    EXPECT_EQ(e.builder.get_pool<ConceptTag>().num_free(), e.builder.get_pool<ConceptTag>().num_owned());
    EXPECT_EQ(e.builder.get_pool<RoleTag>().num_free(), e.builder.get_pool<RoleTag>().num_owned());
    EXPECT_EQ(e.builder.get_pool<BooleanTag>().num_free(), e.builder.get_pool<BooleanTag>().num_owned());
    EXPECT_EQ(e.builder.get_pool<NumericalTag>().num_free(), e.builder.get_pool<NumericalTag>().num_owned());
}

// Interns a raw constructor record in the evaluator's repository and wraps its index in a view, so
// records the text reader would refuse can still be built.
template<typename Record>
ConstructorView<BaseFamilyTag, typename KindOf<Record>::category> store(Evaluator& e, quon::Data<Record> record)
{
    return { e.constructors->get_or_create_constructor(record), e.constructors.get() };
}

// The toy task has 5 objects, 0 to 4, so indices 5, 99 and 7 lie outside it. c_top is evaluated
// first so the interned count is not trivially zero, and every failure must leave that count
// unchanged.
TEST(EvaluationErrors, ObjectIndexBeyondTheStatesObjects)
{
    auto& task = toy_task();
    Evaluator e(task.domain);
    e.evaluate(e.parse<ConceptTag>("(c_top)"), task.ground.state(0));
    const auto before = interned<ConceptTag>(e);

    quon::Data<Concept<BaseFamilyTag, NominalTag>> nominal {};
    nominal.object = ObjectIndex { 5 };
    quon::Data<Concept<BaseFamilyTag, OneOfTag>> one_of {};
    one_of.objects = { ObjectIndex { 1 }, ObjectIndex { 99 } };
    quon::Data<Concept<BaseFamilyTag, RoleFillersTag>> fillers {};
    fillers.role = e.parse<RoleTag>("(r_universal)").get_index();
    fillers.objects = { ObjectIndex { 7 } };
    for (const auto& view : { store(e, nominal), store(e, one_of), store(e, fillers) })
    {
        try
        {
            e.evaluate(view, task.lifted.state(0));
            ADD_FAILURE() << "no error";
        }
        catch (const std::out_of_range& error)
        {
            EXPECT_NE(std::string(error.what()).find("beyond the 5 objects"), std::string::npos) << error.what();
        }
    }
    // Nested below other constructors too.
    quon::Data<Concept<BaseFamilyTag, NegationTag>> negation {};
    // The negation's argument is the bad nominal, so the error rises from below the root.
    negation.arg = store(e, nominal).get_index();
    EXPECT_THROW(e.evaluate(store(e, negation), task.ground.state(0)), std::out_of_range);
    EXPECT_EQ(interned<ConceptTag>(e), before);
    expect_nothing_left_over(e);
}

// A default-constructed record leaves its variant empty: a bare concept, the right operand of an
// intersection, the argument of a count and the argument of a nonempty test. Each must raise the
// variant's no-value error. The expected zero counts show that not even the c_top operand of the
// intersection stays interned.
TEST(EvaluationErrors, EmptyVariantsRaiseVariantApplyNoValue)
{
    auto& task = toy_task();
    Evaluator e(task.domain);
    quon::Data<Constructor<BaseFamilyTag, ConceptTag>> empty_concept {};
    const ConstructorView<BaseFamilyTag, ConceptTag> empty_view { e.constructors->get_or_create(empty_concept).first, e.constructors.get() };
    quon::Data<Concept<BaseFamilyTag, IntersectionTag>> intersection {};
    intersection.lhs = e.parse<ConceptTag>("(c_top)").get_index();
    intersection.rhs = empty_view.get_index();
    quon::Data<Numerical<BaseFamilyTag, CountTag>> count {};  // its argument variant is empty
    quon::Data<Boolean<BaseFamilyTag, NonemptyTag>> nonempty {};
    const auto run = [&](auto view) {
        try
        {
            e.evaluate(view, task.ground.state(0));
            ADD_FAILURE() << "no error";
        }
        catch (const std::runtime_error& error)
        {
            EXPECT_STREQ(error.what(), "variant::apply: no value");
        }
    };
    run(empty_view);
    run(store(e, intersection));
    run(store(e, count));
    run(store(e, nonempty));
    EXPECT_EQ(interned<ConceptTag>(e), 0u);
    EXPECT_EQ(interned<NumericalTag>(e), 0u);
    EXPECT_EQ(interned<BooleanTag>(e), 0u);
    expect_nothing_left_over(e);
}

TEST(EvaluationErrors, ConstructorsOfAnotherDomainOrRepository)
{
    auto& task = toy_task();
    Evaluator e(task.domain);
    // This domain is parsed from the same text but is a separate object, so its constructors must
    // be refused. So must those of a repository created with no domain.
    const auto other_domain = dfp::PlanningDomain::from_text(toy_domain);
    Evaluator other(other_domain);
    const auto foreign = other.parse<ConceptTag>("(c_atomic_state \"red\")");
    EXPECT_THROW(e.evaluate(foreign, task.ground.state(0)), std::invalid_argument);

    BasicConstructorRepositoryFactory<BaseFamilyTag> factory;
    auto without_domain = factory.create(nullptr);
    quon::Data<Concept<BaseFamilyTag, TopTag>> top {};
    const ConstructorView<BaseFamilyTag, ConceptTag> orphan { without_domain->get_or_create_constructor(top), without_domain.get() };
    EXPECT_THROW(e.evaluate(orphan, task.lifted.state(0)), std::invalid_argument);

    // An index that the repository never handed out.
    const ConstructorView<BaseFamilyTag, ConceptTag> stale { quon::Index<Constructor<BaseFamilyTag, ConceptTag>> { 999 }, e.constructors.get() };
    EXPECT_THROW(e.evaluate(stale, task.lifted.state(0)), std::out_of_range);
    EXPECT_EQ(interned<ConceptTag>(e), 0u);
    expect_nothing_left_over(e);
}

// 20,000 is even, so the negations cancel to c_top and the inverses to next itself, which gives
// the distance 2 from c0 to c2.
TEST(Evaluation, DeepNestingNeedsLittleStack)
{
    auto& task = toy_task();
    Evaluator e(task.domain);
    // 20,000 nested negations of c_top and a role nested as deep below a count.
    auto concept_index = e.parse<ConceptTag>("(c_top)").get_index();
    auto role_index = e.parse<RoleTag>("(r_atomic_state \"next\")").get_index();
    for (int level = 0; level < 20000; ++level)
    {
        quon::Data<Concept<BaseFamilyTag, NegationTag>> negation {};
        negation.arg = concept_index;
        concept_index = e.constructors->get_or_create_constructor(negation);
        quon::Data<Role<BaseFamilyTag, InverseTag>> inverse {};
        inverse.arg = role_index;
        role_index = e.constructors->get_or_create_constructor(inverse);
    }
    quon::Data<Numerical<BaseFamilyTag, DistanceTag>> distance {};
    distance.lhs = e.parse<ConceptTag>("(c_nominal \"c0\")").get_index();
    distance.mid = role_index;
    distance.rhs = e.parse<ConceptTag>("(c_nominal \"c2\")").get_index();
    const auto distance_view = store(e, distance);
    const ConstructorView<BaseFamilyTag, ConceptTag> concept_view { concept_index, e.constructors.get() };
    std::string concept_text;
    std::string distance_text;
    // small_stack_bytes leaves room only for an evaluation whose stack use does not grow with the
    // nesting depth.
    kr_test::run_with_stack(kr_test::small_stack_bytes, [&] {
        concept_text = to_string(e.evaluate(concept_view, task.ground.state(0)));
        distance_text = to_string(e.evaluate(distance_view, task.lifted.state(0)));
    });
    EXPECT_EQ(concept_text, "concept{0, 1, 2, 3, 4}");
    EXPECT_EQ(distance_text, "2");

    // The DL reader's deepest description evaluates as well.
    std::string text = "(c_top)";
    // Levels 1 to 999 add 999 negations, an odd number, so the expected result is the empty
    // concept.
    for (int level = 1; level < 1000; ++level)
        text = "(c_not " + text + ")";
    // The reader recurses over the nesting; it gets a large stack of its own here.
    std::optional<ConstructorView<BaseFamilyTag, ConceptTag>> deep;
    // std::size_t(64) << 20 is 64 MiB; deep is filled inside the callback, which is why it is
    // optional.
    kr_test::run_with_stack(std::size_t(64) << 20, [&] { deep = e.parse<ConceptTag>(text); });
    ASSERT_TRUE(deep);
    std::string deep_text;
    kr_test::run_with_stack(kr_test::small_stack_bytes, [&] { deep_text = to_string(e.evaluate(*deep, task.ground.state(0))); });
    EXPECT_EQ(deep_text, "concept{}");
}

// ---------------------------------------------------------------------------------------
// Parts that read only the task (goal atoms, static atoms, objects) are computed once per
// task and kept by the builder: no kept value may reach an evaluation over another task,
// another state repository or a constructor repository that was cleared since.

// The toy domain with another goal, other static atoms and one more object.
const char* other_toy_problem = R"(
(define (problem toy-2) (:domain toy)
  (:objects o3 o4 o5)
  (:init (link c1 c2) (next c2 c0) (red c2) (red o4) (red o5) (at o3 c1) (at o4 c2) (at o5 c0))
  (:goal (and (at o4 c0) (at o5 c1) (holding o4) (holding o5) (red c2))))
)";

// Evaluates with a new builder and a new denotation repository, so nothing kept from earlier calls
// can enter. It is the reference that each shared-evaluator result is compared with.
template<typename C, typename Tag>
std::string evaluate_with_fresh_builder(const ConstructorView<BaseFamilyTag, C>& view, const dp::StateView<Tag>& state)
{
    Builder builder;
    auto denotations = DenotationRepositoryFactory().create();
    return to_string(evaluate_and_intern(view, EvaluationContext<BaseFamilyTag, Tag>(state, builder, *denotations)));
}

// first_again shares the first task's ground task but has its own state repository. second_ground
// and second_lifted come from the other problem over the same domain, so one evaluator keeps its
// builder while alternating between tasks and repositories.
TEST(TaskLevelValues, EvaluationsOverOtherTasksAndStateRepositoriesSeeTheirOwnValues)
{
    auto& first = toy_task();
    const auto problem = dfp::Problem::from_text(first.domain, other_toy_problem);
    StateSpace<dp::LiftedTag> second_lifted(std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index()));
    StateSpace<dp::GroundTag> second_ground(dp::ground(std::make_shared<dp::Task<dp::LiftedTag>>(problem.repository, problem.task.get_index())));
    // A second state repository over the first task's ground task.
    StateSpace<dp::GroundTag> first_again(first.ground.task);
    for (auto* space : { &first.ground, &first_again, &second_ground })
        space->expand_all();
    first.lifted.expand_all();
    second_lifted.expand_all();

    Evaluator e(first.domain);
    const auto goal_role = e.parse<RoleTag>(R"((r_atomic_goal "at" true))");
    const auto static_closure = e.parse<RoleTag>(R"((r_transitive_closure (r_or (r_atomic_state "next") (r_atomic_state "link"))))");
    const auto goal_and_static = e.parse<NumericalTag>(R"((n_count (c_and (c_atomic_goal "holding" true) (c_atomic_state "red"))))");
    const auto mixed = e.parse<NumericalTag>(R"((n_count (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))");
    const auto mixed_concept = e.parse<ConceptTag>(R"((c_some (r_inverse (r_atomic_goal "at" true)) (c_all (r_atomic_state "link") (c_atomic_state "red"))))");
    const auto goal_boolean = e.parse<BooleanTag>(R"((b_atomic_goal "holding" true))");
    const auto state_role = e.parse<RoleTag>(R"((r_atomic_state "at"))");
    const auto value_map = e.parse<ConceptTag>(R"((c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))");
    // The role value map over a kept goal relation, against its definition row by row.
    const auto expect_value_map = [&](const auto& state) {
        // Object a belongs to the value map exactly when its goal at row is a subset of its
        // current at row; map.n is the number of objects.
        const auto goal = e.evaluate(goal_role, state).get_index();
        const auto current = e.evaluate(state_role, state).get_index();
        const auto map = e.denotations->get_concept_denotation_bits(e.evaluate(value_map, state).get_index());
        for (std::uint32_t a = 0; a < map.n; ++a)
            EXPECT_EQ(map.test(a), e.denotations->get_role_denotation_row(goal, a).is_subset_of(e.denotations->get_role_denotation_row(current, a).words));
    };

    std::size_t compared = 0;
    // Compares every constructor with the fresh-builder result in each state; compared counts the
    // states checked.
    const auto compare_all = [&](const auto& space) {
        for (std::uint32_t s = 0; s < space.states->size(); ++s)
        {
            const auto state = space.state(s);
            EXPECT_EQ(to_string(e.evaluate(goal_role, state)), evaluate_with_fresh_builder(goal_role, state));
            EXPECT_EQ(to_string(e.evaluate(static_closure, state)), evaluate_with_fresh_builder(static_closure, state));
            EXPECT_EQ(to_string(e.evaluate(goal_and_static, state)), evaluate_with_fresh_builder(goal_and_static, state));
            EXPECT_EQ(to_string(e.evaluate(mixed, state)), evaluate_with_fresh_builder(mixed, state));
            EXPECT_EQ(to_string(e.evaluate(mixed_concept, state)), evaluate_with_fresh_builder(mixed_concept, state));
            EXPECT_EQ(to_string(e.evaluate(goal_boolean, state)), evaluate_with_fresh_builder(goal_boolean, state));
            expect_value_map(state);
            ++compared;
        }
    };
    // Every change of task or state repository, back and forth, with the same builder.
    for (int round = 0; round < 2; ++round)
    {
        // Two rounds make each switch of task or repository happen in both directions.
        compare_all(first.ground);
        compare_all(second_ground);
        compare_all(first_again);
        compare_all(first.lifted);
        compare_all(second_lifted);
    }
    // More than 40 states in total, so the rounds are not trivially small.
    EXPECT_GT(compared, 40u);
    // A truncated repository numbers a recreated state anew; what is kept does not depend
    // on the state, so the values stay right.
    const auto last = first_again.states->size() - 1;
    // The last state's fluent blocks are copied before truncate(1) drops every state but the
    // first. Recreating from the copy must yield number 1 and report it as new, so the recreated
    // state takes a number that another state had.
    dp::DerivedAtomsBuffer buffer;
    const auto blocks = first_again.states->get_fluent_blocks(last, buffer);
    const std::vector<std::uint64_t> copy(blocks.begin(), blocks.end());
    first_again.states->truncate(1);
    ASSERT_EQ(first_again.states->get_or_create_state(copy), std::make_pair(std::uint32_t(1), true));
    const auto recreated = first_again.state(1);
    EXPECT_EQ(to_string(e.evaluate(mixed, recreated)), evaluate_with_fresh_builder(mixed, recreated));
    EXPECT_EQ(to_string(e.evaluate(mixed_concept, recreated)), evaluate_with_fresh_builder(mixed_concept, recreated));
    expect_value_map(recreated);
    // The two tasks do differ in what these read, so a kept value of one would show.
    EXPECT_NE(to_string(e.evaluate(goal_role, first.ground.state(0))), to_string(e.evaluate(goal_role, second_ground.state(0))));
    // The first task's at goal is (3, 2), while the second asks for (4, 0) and (5, 1); static
    // atoms and holding goals differ too, so a value carried from one task to the other would
    // change these texts.
    EXPECT_NE(to_string(e.evaluate(static_closure, first.ground.state(0))), to_string(e.evaluate(static_closure, second_ground.state(0))));
    EXPECT_NE(to_string(e.evaluate(goal_and_static, first.ground.state(0))), to_string(e.evaluate(goal_and_static, second_ground.state(0))));
}

// After clear, the repository hands out the same index again for a different constructor. The
// holding goal is {3} and the negative at goal is {4}, so a value kept by index from before the
// clear would still print {3}.
TEST(TaskLevelValues, AClearedConstructorRepositoryGivesItsIndicesNewValues)
{
    auto& task = toy_task();
    Evaluator e(task.domain);
    const auto state = task.ground.state(0);
    const auto holding = e.parse<ConceptTag>(R"((c_atomic_goal "holding" true))");
    EXPECT_EQ(to_string(e.evaluate(holding, state)), "concept{3}");
    e.constructors->clear();
    const auto at = e.parse<ConceptTag>(R"((c_atomic_goal "at" false))");
    ASSERT_EQ(at.get_index(), holding.get_index()) << "the fixture needs the index to be given again";
    EXPECT_EQ(to_string(e.evaluate(at, state)), "concept{4}");
    EXPECT_EQ(to_string(e.evaluate(at, state)), evaluate_with_fresh_builder(at, state));
}

}
}
