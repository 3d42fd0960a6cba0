// Condition and effect tests, rule and sketch compatibility, the first compatible rule.

#include "fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

namespace ps_test {
namespace {

// The largest std::uint32_t, so under unsigned comparison it ranks above every other value. The
// tables below use it where a distance has no path, and they expect, for example, 3 to it to count
// as an increase.
constexpr std::uint32_t unreachable = 0xFFFFFFFF;

// One table row: a numerical feature value, and whether equal_zero and greater_zero should hold
// for it.
struct ConditionCase
{
    std::uint32_t value;
    bool equal_zero;
    bool greater_zero;
};

// GoogleTest calls this overload to name a row in its output; the value alone tells the rows
// apart.
void PrintTo(const ConditionCase& c, std::ostream* out) { *out << c.value; }

class ConditionSemantics : public testing::TestWithParam<ConditionCase>
{
};

TEST_P(ConditionSemantics, NumericalConditionsCompareUnsigned)
{
    const auto& c = GetParam();
    // Read as a signed 32-bit number, the unreachable row would be -1 and would fail greater_zero,
    // so its expected true checks that the comparison is unsigned.
    EXPECT_EQ(pdl::condition_holds<pdl::EqualZero>(c.value), c.equal_zero);
    EXPECT_EQ(pdl::condition_holds<pdl::GreaterZero>(c.value), c.greater_zero);
}

INSTANTIATE_TEST_SUITE_P(Table,
                         ConditionSemantics,
                         testing::Values(ConditionCase { 0, true, false }, ConditionCase { 1, false, true }, ConditionCase { unreachable, false, true }));

// Positive holds only on true and Negative only on false, with no second state to compare against.
TEST(ConditionSemantics, BooleanConditions)
{
    EXPECT_TRUE(pdl::condition_holds<pdl::Positive>(true));
    EXPECT_FALSE(pdl::condition_holds<pdl::Positive>(false));
    EXPECT_TRUE(pdl::condition_holds<pdl::Negative>(false));
    EXPECT_FALSE(pdl::condition_holds<pdl::Negative>(true));
}

// One row: a source value, a target value, and which of the three numerical effects should hold
// from the first to the second.
struct EffectCase
{
    std::uint32_t source;
    std::uint32_t target;
    bool increases;
    bool decreases;
    bool unchanged;
};

void PrintTo(const EffectCase& c, std::ostream* out) { *out << c.source << " to " << c.target; }

class EffectSemantics : public testing::TestWithParam<EffectCase>
{
};

TEST_P(EffectSemantics, NumericalEffectsCompareUnsignedWithUnreachableAsMaximum)
{
    const auto& c = GetParam();
    // effect_holds takes the target value before the source value, the reverse of the row's field
    // order.
    EXPECT_EQ(pdl::effect_holds<pdl::Increases>(c.target, c.source), c.increases);
    EXPECT_EQ(pdl::effect_holds<pdl::Decreases>(c.target, c.source), c.decreases);
    EXPECT_EQ(pdl::effect_holds<pdl::Unchanged>(c.target, c.source), c.unchanged);
}

// Exactly one effect holds in each row. The last row shows that two unreachable values count as
// unchanged.
INSTANTIATE_TEST_SUITE_P(Table,
                         EffectSemantics,
                         testing::Values(EffectCase { 0, 1, true, false, false },
                                         EffectCase { 1, 0, false, true, false },
                                         EffectCase { 2, 2, false, false, true },
                                         EffectCase { 3, unreachable, true, false, false },
                                         EffectCase { unreachable, 5, false, true, false },
                                         EffectCase { unreachable, unreachable, false, false, true }));

// Same shape as EffectCase for a boolean feature, with positive and negative in place of increases
// and decreases.
struct BooleanEffectCase
{
    bool source;
    bool target;
    bool positive;
    bool negative;
    bool unchanged;
};

void PrintTo(const BooleanEffectCase& c, std::ostream* out) { *out << c.source << " to " << c.target; }

class BooleanEffectSemantics : public testing::TestWithParam<BooleanEffectCase>
{
};

TEST_P(BooleanEffectSemantics, Table)
{
    const auto& c = GetParam();
    EXPECT_EQ(pdl::effect_holds<pdl::Positive>(c.target, c.source), c.positive);
    EXPECT_EQ(pdl::effect_holds<pdl::Negative>(c.target, c.source), c.negative);
    EXPECT_EQ(pdl::effect_holds<pdl::Unchanged>(c.target, c.source), c.unchanged);
}

// Positive and negative look at the target alone, so true to true still satisfies positive and
// false to false still satisfies negative. Unchanged compares both values.
INSTANTIATE_TEST_SUITE_P(Table,
                         BooleanEffectSemantics,
                         testing::Values(BooleanEffectCase { false, false, false, true, true },
                                         BooleanEffectCase { false, true, true, false, false },
                                         BooleanEffectCase { true, false, false, true, false },
                                         BooleanEffectCase { true, true, true, false, true }));

// The toy task's states, breadth first: 0 initial (o3 at c0, o4 at c1); o3 moves along
// c0 -> c1 -> c2 and o4 along c1 -> c2; o3 can be picked (it is red).
struct Evaluation : testing::Test
{
    // The task is shared with every other test through toy_task, so states expanded here persist
    // into later tests.
    Task& task = toy_task();
    // GoogleTest builds the fixture anew for each TEST_F, so each test gets a fresh sketch
    // repository.
    Sketches sketches { task.domain };
    // holds and context both use this builder and this denotation repository, so values interned
    // by one call stay visible to later calls in the same test.
    kdl::semantics::Builder builder;
    kdl::semantics::DenotationRepository denotations { 0 };

    std::vector<dp::StateView<dp::GroundTag>> states()
    {
        auto& space = task.ground;
        std::vector<dp::Transition> transitions;
        // The bound is reread on every pass, so states that expand adds to the repository are
        // expanded in turn until no new state appears. The transitions are discarded.
        for (std::uint32_t s = 0; s < space.states->size(); ++s)
            space.generator->expand(s, transitions);
        std::vector<dp::StateView<dp::GroundTag>> all;
        // The views are taken after expansion, so the vector covers every state reached from the
        // initial one.
        for (std::uint32_t s = 0; s < space.states->size(); ++s)
            all.push_back(space.state(s));
        return all;
    }

    /// The value of the first boolean feature of a fresh repository ("h") in a state.
    bool holds(const SketchView& sketch, const dp::StateView<dp::GroundTag>& state)
    {
        // An evaluation context for a single state, sharing the fixture's builder and denotation
        // repository.
        const kdl::semantics::EvaluationContext<BaseFamilyTag, dp::GroundTag> one(state, builder, denotations);
        return pdl::evaluate_boolean_feature(sibling(sketch, quon::Index<BooleanFeatureRecord> { 0 }), one);
    }

    pdl::PairContext<dp::GroundTag> context(const dp::StateView<dp::GroundTag>& source, const dp::StateView<dp::GroundTag>& target)
    {
        // Pairs source and target with the same builder and repository that holds uses.
        return pdl::PairContext<dp::GroundTag>(source, target, builder, denotations);
    }
};

// d: distance from o3's location to c2 along links (0xFFFFFFFF once o3 stands... never:
// links run forward only, so it is 2, 1, 0); h: o3 is held.
const char* evaluation_sketch = R"((sketch
    (:features
        (boolean h "h" "" (b_nonempty (c_atomic_state "holding")))
        (numerical d "d" "" (n_distance (c_one_of "c0") (r_atomic_state "link") (c_some (r_inverse (r_atomic_state "at")) (c_top))))
        (numerical u "u" "" (n_distance (c_one_of "c2") (r_atomic_state "link") (c_one_of "c0")))
    )
    (:rules
        ((:conditions (positive h)) (:effects ))
        ((:conditions (greater_zero u) (equal_zero d)) (:effects (unchanged h)))
        ((:conditions ) (:effects (increases u)))
        ((:conditions ) (:effects (unchanged u) (positive h)))
        ((:conditions ) (:effects (unchanged u)))
    )
)
)";

TEST_F(Evaluation, UnreachableDistanceIsTheLargestValueAndGreaterThanZero)
{
    const auto sketch = sketches.parse(evaluation_sketch, task.domain);
    const auto all = states();
    const auto rules = get_data(sketch).rules;
    const auto initial = all[0];
    // Source and target are the same state, so every unchanged effect holds and every increases
    // effect fails.
    const auto c = context(initial, initial);
    // Rule 1 (positive h) fails in the initial state; rule 2 (u > 0, d = 0, h unchanged) holds.
    EXPECT_FALSE(base::is_compatible_with(sibling(sketch, rules[0]), c));
    // greater_zero u holds because u is the unreachable value, which the condition table counts as
    // above zero.
    EXPECT_TRUE(base::is_compatible_with(sibling(sketch, rules[1]), c));
    // u is unreachable in both states: it neither increases nor changes.
    EXPECT_FALSE(base::is_compatible_with(sibling(sketch, rules[2]), c));
    // Rule 5 accepts because the effect table treats unreachable to unreachable as unchanged.
    EXPECT_TRUE(base::is_compatible_with(sibling(sketch, rules[4]), c));
    // Same state: the sketch accepts (rule 2), the first compatible rule search refuses.
    EXPECT_TRUE(base::is_compatible_with(sketch, c));
    base::SketchGoalStrategy<dp::GroundTag> strategy(sketch);
    // The search returns no rule when source and target have the same index, which the last test
    // also assumes for such pairs. test_dynamic_goal follows the search.
    EXPECT_FALSE(base::find_compatible_rule(strategy, initial, initial).has_value());
    EXPECT_FALSE(strategy.test_dynamic_goal(initial, initial));
}

TEST_F(Evaluation, FirstCompatibleRuleInOrder)
{
    const auto sketch = sketches.parse(evaluation_sketch, task.domain);
    const auto all = states();
    const auto rules = get_data(sketch).rules;
    base::SketchGoalStrategy<dp::GroundTag> strategy(sketch);
    // Counts the targets where h holds, so the test fails if no reached state exercises the rule 4
    // branch.
    std::size_t picked = 0;
    // t starts at 1 because the pair of state 0 with itself is refused, as the previous test
    // shows.
    for (std::size_t t = 1; t < all.size(); ++t)
    {
        const auto rule = base::find_compatible_rule(strategy, all[0], all[t]);
        ASSERT_TRUE(rule.has_value());
        // Rule 2 accepts every pair from the initial state (h stays false only if nothing is
        // picked); otherwise rule 4 (h becomes true, u unchanged) comes before rule 5.
        const auto held = holds(sketch, all[t]);
        // Rule 1 fails for every t because h is false in state 0. When h holds in the target, rule
        // 2 fails on unchanged h. Rule 3 fails because u rests only on link atoms, which no action
        // changes, so u cannot increase. That leaves rule 4 as the first to accept.
        const auto expected = held ? rules[3] : rules[1];
        EXPECT_EQ(rule->get_index(), expected);
        picked += held;
    }
    EXPECT_GT(picked, 0u);
}

TEST_F(Evaluation, EffectsEvaluateTargetFirst)
{
    const auto sketch = sketches.parse(R"((sketch (:features (boolean h "h" "" (b_nonempty (c_atomic_state "holding"))))
        (:rules ((:conditions ) (:effects (unchanged h))))))",
                                       task.domain);
    const auto all = states();
    // Ends as the last state, in breadth-first order, in which h holds; any such state serves.
    std::optional<dp::StateView<dp::GroundTag>> holding;
    for (const auto& s : all)
        if (holds(sketch, s))
            holding = s;
    ASSERT_TRUE(holding.has_value());
    // A repository of its own, so the indices read below reflect only this pair and not values
    // that holds already interned into the fixture's repository.
    kdl::semantics::DenotationRepository fresh(1);
    const pdl::PairContext<dp::GroundTag> c(all[0], *holding, builder, fresh);
    // unchanged h fails because h is true in the target and false in state 0.
    EXPECT_FALSE(base::is_compatible_with(sibling(sketch, get_data(sketch).rules[0]), c));
    // The target (true) was interned first, so it has boolean index 0.
    EXPECT_EQ(fresh.get(kdl::semantics::DenotationIndex<kdl::BooleanTag> { 0 }).value, true);
    // Two entries in all: true from the target, then false from state 0.
    EXPECT_EQ(fresh.size<kdl::BooleanTag>(), 2u);
}

TEST_F(Evaluation, RulesStopAtTheFirstFailingTestAndEmptyVariantsRaiseWhenReached)
{
    const auto sketch = sketches.parse(R"((sketch (:features (boolean h "h" "" (b_nonempty (c_atomic_state "holding"))))
        (:rules ((:conditions (positive h)) (:effects )))))",
                                       task.domain);
    auto& repository = *sketches.repository;
    // The rule's only condition is positive h, which fails for source state 0 because nothing is
    // held there.
    const auto failing_condition = get_data(sibling(sketch, get_data(sketch).rules[0])).conditions[0];
    // Records with empty variants behind a failing condition, and on their own.
    const auto empty_condition = repository.get_or_create(quon::Data<ConditionVariantRecord> {}).first;
    const auto empty_effect = repository.get_or_create(quon::Data<EffectVariantRecord> {}).first;
    quon::Data<base::Rule> guarded {};
    // The failing condition comes first, so the empty condition and the empty effect behind it are
    // never evaluated, and the rule simply does not accept.
    guarded.conditions = { failing_condition, empty_condition };
    guarded.effects = { empty_effect };
    const auto guarded_rule = repository.get_or_create(guarded).first;
    quon::Data<base::Rule> broken {};
    // With no conditions, the empty effect is reached at once, and evaluating it throws.
    broken.effects = { empty_effect };
    const auto broken_rule = repository.get_or_create(broken).first;
    quon::Data<base::Rule> accepting {};
    // No conditions and no effects, so it accepts any pair it is asked about.
    const auto accepting_rule = repository.get_or_create(accepting).first;

    const auto all = states();
    const auto c = context(all[0], all[1]);
    EXPECT_FALSE(base::is_compatible_with(sibling(sketch, guarded_rule), c));
    try
    {
        base::is_compatible_with(sibling(sketch, broken_rule), c);
        // Reached only if the call returned instead of throwing.
        FAIL();
    }
    catch (const std::runtime_error& e)
    {
        EXPECT_STREQ(e.what(), "variant::apply: no value");
    }

    // A sketch stops at its first compatible rule: the broken rule after it is not reached.
    quon::Data<base::Sketch> ordered {};
    // guarded fails and accepting accepts, so broken is never evaluated; reaching it would throw
    // out of find_compatible_rule instead of returning a value.
    ordered.rules = { guarded_rule, accepting_rule, broken_rule };
    const auto ordered_sketch = sibling(sketch, repository.get_or_create(ordered).first);
    base::SketchGoalStrategy<dp::GroundTag> strategy(ordered_sketch);
    const auto found = base::find_compatible_rule(strategy, all[0], all[1]);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->get_index(), accepting_rule);

    // A sketch with no rules accepts no pair.
    quon::Data<base::Sketch> no_rules {};
    base::SketchGoalStrategy<dp::GroundTag> empty(sibling(sketch, repository.get_or_create(no_rules).first));
    EXPECT_FALSE(empty.test_dynamic_goal(all[0], all[1]));
}

TEST_F(Evaluation, GoalStrategyKeepsTheFeatureValuesOfEachStateRepositoryApart)
{
    // The same domain with o3 held from the start: state 0 of its repository has other
    // feature values than state 0 of the toy task's.
    auto held = dfp::Problem::from_text(task.domain, R"((define (problem toy-held) (:domain toy) (:objects o3 o4)
        (:init (link c0 c1) (link c1 c2) (red o3) (at o3 c0) (at o4 c1) (holding o3)) (:goal (at o3 c2))))");
    StateSpace<dp::GroundTag> other(dp::ground(std::make_shared<dp::Task<dp::LiftedTag>>(held.repository, held.task.get_index())));
    std::vector<dp::Transition> transitions;
    // Only the initial state is expanded, which is enough to create state 1 for the pairs below.
    other.generator->expand(0, transitions);
    ASSERT_GT(other.states->size(), 1u);

    const auto sketch = sketches.parse(R"((sketch (:features (boolean h "h" "" (b_nonempty (c_atomic_state "holding"))))
        (:rules ((:conditions (positive h)) (:effects )))))",
                                       task.domain);
    const auto all = states();
    base::SketchGoalStrategy<dp::GroundTag> strategy(sketch);
    // The second round asks again after state 0 of both repositories has been evaluated, so a
    // value kept for one repository's state 0 would give a wrong answer for the other's.
    for (int round = 0; round < 2; ++round)
    {
        // h is false in the toy task's state 0, so positive h fails there; in the other task o3 is
        // held from the start, so it holds.
        EXPECT_FALSE(strategy.test_dynamic_goal(all[0], all[1]));
        EXPECT_TRUE(strategy.test_dynamic_goal(other.state(0), other.state(1)));
    }
}

TEST_F(Evaluation, GoalStrategyForgetsTheFeatureValuesOfATruncatedRepository)
{
    // A repository of its own: truncating the shared toy space would disturb other tests.
    StateSpace<dp::GroundTag> space(task.ground.task);
    std::vector<dp::Transition> transitions;
    for (std::uint32_t s = 0; s < space.states->size(); ++s)
        space.generator->expand(s, transitions);
    const auto sketch = sketches.parse(R"((sketch (:features (boolean h "h" "" (b_nonempty (c_atomic_state "holding"))))
        (:rules ((:conditions ) (:effects (positive h))))))",
                                       task.domain);
    base::SketchGoalStrategy<dp::GroundTag> strategy(sketch);
    const auto start = space.state(0);
    // A test bound to the start state; its answers must match the unbound test_dynamic_goal for
    // every target.
    const auto from_start = strategy.bind_source(start);
    std::vector<bool> accepted;
    for (std::uint32_t s = 0; s < space.states->size(); ++s)
    {
        // The pair of start with itself has the same index and is refused, so accepted[0] is
        // false.
        accepted.push_back(strategy.test_dynamic_goal(start, space.state(s)));
        EXPECT_EQ(from_start(space.state(s)), accepted.back());
    }
    // Finds the first m from 1 with accepted[m] different from accepted[m + 1]. For example,
    // accepted = false, false, true gives m = 1. Starting at 1 keeps the start state 0 through the
    // truncate.
    std::uint32_t m = 1;
    while (m + 1 < accepted.size() && accepted[m] == accepted[m + 1])
        ++m;
    // Without such a change, index m could not tell a remembered answer from a fresh one.
    ASSERT_LT(m + 1, accepted.size());

    // State m + 1 is created again after m and above are forgotten, and gets number m.
    dremo::planning::DerivedAtomsBuffer buffer;
    const auto blocks = space.states->get_fluent_blocks(m + 1, buffer);
    // Copied before truncate, since the state is rebuilt from these blocks after it has left the
    // repository.
    const std::vector<std::uint64_t> copy(blocks.begin(), blocks.end());
    space.states->truncate(m);
    // truncate(m) keeps states 0 to m - 1, so the rebuilt state is new (true) and takes index m.
    ASSERT_EQ(space.states->get_or_create_state(copy), std::make_pair(m, true));
    // Index m now names the former state m + 1, whose answer differs from accepted[m], so a value
    // remembered for index m would fail here. In the example, state 2 comes back as state 1 and
    // must be accepted.
    EXPECT_EQ(strategy.test_dynamic_goal(start, space.state(m)), accepted[m + 1]);
    EXPECT_EQ(from_start(space.state(m)), accepted[m + 1]);
}

// Features that compare the state with its task's goal and static atoms; the goal strategy
// computes those parts once per task.
const char* goal_sketch = R"((sketch
    (:features
        (numerical g "g" "" (n_count (c_not (c_subset (r_atomic_goal "at" true) (r_atomic_state "at")))))
        (boolean r "r" "" (b_nonempty (c_and (c_atomic_goal "holding" true) (c_atomic_state "holding"))))
        (numerical s "s" "" (n_count (c_some (r_atomic_state "at") (c_some (r_transitive_closure (r_atomic_state "link")) (c_atomic_state "red")))))
    )
    (:rules
        ((:conditions (greater_zero g)) (:effects (decreases g)))
        ((:conditions (negative r)) (:effects (positive r) (unchanged s)))
        ((:conditions (equal_zero s)) (:effects (increases s)))
    )
)
)";

TEST_F(Evaluation, GoalStrategyAgreesWithTheRecordsOverTasksWithOtherGoals)
{
    // Another goal and other links over the same domain.
    auto other_problem = dfp::Problem::from_text(task.domain, R"((define (problem toy-other) (:domain toy) (:objects o3 o4)
        (:init (link c1 c2) (link c2 c0) (red o4) (red c2) (at o3 c1) (at o4 c0)) (:goal (and (at o4 c2) (holding o4)))))");
    // Grounded into its own state space, apart from the toy task's.
    StateSpace<dp::GroundTag> other(dp::ground(std::make_shared<dp::Task<dp::LiftedTag>>(other_problem.repository, other_problem.task.get_index())));
    std::vector<dp::Transition> transitions;
    for (std::uint32_t s = 0; s < other.states->size(); ++s)
        other.generator->expand(s, transitions);
    std::vector<dp::StateView<dp::GroundTag>> others;
    for (std::uint32_t s = 0; s < other.states->size(); ++s)
        others.push_back(other.state(s));
    const auto all = states();

    const auto sketch = sketches.parse(goal_sketch, task.domain);
    base::SketchGoalStrategy<dp::GroundTag> strategy(sketch);
    ASSERT_TRUE(strategy.uses_plan());
    // Slot 0 counts refused pairs, and slot i counts pairs accepted by the sketch's rule i, for
    // its three rules.
    std::array<std::size_t, 4> accepted_by {};
    const auto compare = [&](const std::vector<dp::StateView<dp::GroundTag>>& space) {
        for (const auto& source : space)
        {
            // A test bound to the source, as a search makes one, answers as the unbound test.
            const auto from_source = strategy.bind_source(source);
            for (const auto& target : space)
            {
                // A fresh builder and repository for each pair, so the expected rule is computed
                // without values the strategy or earlier pairs interned.
                kdl::semantics::Builder fresh_builder;
                kdl::semantics::DenotationRepository fresh(1);
                const pdl::PairContext<dp::GroundTag> c(source, target, fresh_builder, fresh);
                // The strategy refuses pairs with the same index, so the expected answer for them
                // is no rule, whatever the records say.
                const auto expected = source.get_index() == target.get_index() ? std::nullopt : base::first_compatible_rule(sketch, c);
                const auto found = base::find_compatible_rule(strategy, source, target);
                ASSERT_EQ(found.has_value(), expected.has_value());
                if (found)
                    EXPECT_EQ(found->get_index(), expected->get_index());
                const auto& rules = get_data(sketch).rules;
                // The found rule's position in the sketch plus one; for example, the second rule
                // adds to slot 2.
                ++accepted_by[found ? 1 + std::size_t(std::find(rules.begin(), rules.end(), found->get_index()) - rules.begin()) : 0];
                EXPECT_EQ(from_source(target), found.has_value());
            }
        }
    };
    // Alternating the tasks twice makes the strategy answer each task again after the other, so
    // goal and static parts computed for one task must not carry over to the next.
    for (int round = 0; round < 2; ++round)
    {
        compare(all);
        compare(others);
    }
    // Each rule accepts some pair, and some pairs are refused.
    for (const auto count : accepted_by)
        EXPECT_GT(count, 0u);
}

}
}
