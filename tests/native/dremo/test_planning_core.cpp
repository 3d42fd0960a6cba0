#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/matching/dynamic_bitset.hpp"
#include "dremo/planning/axioms/lifted_axiom_program.hpp"
#include "dremo/planning/matching/match_tree.hpp"
#include "dremo/planning/interrupt.hpp"
#include "dremo/planning/matching/match_tree_tuner.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/search/serialized.hpp"
#include "dremo/planning/matching/word_packing.hpp"
#include "dremo/planning/use_lock.hpp"

#include "../kr/run_with_stack.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace dremo::planning;

TEST(PlanningDynamicBitset, FindsSetBitsAndEndsWithMinusOne)
{
    DynamicBitset bits;
    EXPECT_EQ(bits.find_first(), -1);
    bits.set(3);
    bits.set(64);
    bits.set(200);
    EXPECT_EQ(bits.size(), 201u);
    EXPECT_EQ(bits.find_from_block(0), 3);
    EXPECT_EQ(bits.find_from_block(1), 64);
    EXPECT_EQ(bits.find_from_block(2), 200);
    EXPECT_EQ(bits.find_from_block(4), -1);
    EXPECT_EQ(bits.find_next(3), 64);
    EXPECT_EQ(bits.find_next(64), 200);
    EXPECT_EQ(bits.find_next(200), -1);
    EXPECT_EQ(bits.find_next(5000), -1);
    EXPECT_FALSE(bits.test(5000));
    bits.reset(64);
    EXPECT_EQ(bits.find_next(3), 200);
    EXPECT_EQ(bits.count(), 2u);

    DynamicBitset wider(1000);
    wider.set(3);
    wider.set(200);
    EXPECT_EQ(bits, wider);
}

TEST(PlanningWordPacking, WordsOrderAndUnpackAsTheListsInTheBitsTheLargestObjectNeeds)
{
    struct Case
    {
        std::uint32_t largest;
        std::uint32_t bits;
    };
    const Case cases[] = { { 0, 1 }, { 1, 1 }, { 2, 2 }, { 3, 2 }, { 4, 3 }, { 255, 8 }, { 256, 9 }, { 0xFFFFFFFF, 32 } };
    std::mt19937 random(7);
    for (const auto& c : cases)
    {
        const WordPacking packing(c.largest);
        EXPECT_EQ(packing.bits(), c.bits) << "largest " << c.largest;
        // The longest lists that fit, of objects up to the largest.
        const auto length = 64 / c.bits;
        EXPECT_TRUE(packing.fits(length));
        EXPECT_FALSE(packing.fits(length + 1));
        const std::uint32_t objects[] = { 0, c.largest / 2, c.largest - c.largest / 2, c.largest };
        std::vector<std::vector<std::uint32_t>> lists(24, std::vector<std::uint32_t>(length));
        for (auto& list : lists)
            for (auto& object : list)
                object = objects[random() % 4];
        lists.push_back(lists.back());
        for (const auto& a : lists)
        {
            std::vector<std::uint32_t> unpacked(length);
            packing.unpack(packing.pack(a), unpacked);
            EXPECT_EQ(unpacked, a);
            for (const auto& b : lists)
            {
                EXPECT_EQ(packing.pack(a) < packing.pack(b), a < b);
                EXPECT_EQ(packing.pack(a) == packing.pack(b), a == b);
            }
        }
    }
    // Objects below a bound.
    EXPECT_EQ(WordPacking::below(0).bits(), 1U);
    EXPECT_EQ(WordPacking::below(4).bits(), 2U);
    EXPECT_EQ(WordPacking::below(5).bits(), 3U);
}

namespace {

/// An item's condition: (proposition, required value) pairs.
using Condition = std::vector<std::pair<std::uint32_t, bool>>;

/// Conditions one after another, as MatchTree and MatchTreeTuner take them: item i's
/// tests are tests[offsets[i] .. offsets[i + 1]).
struct ConcatenatedConditions
{
    std::vector<std::uint32_t> offsets { 0 };
    std::vector<std::pair<std::uint32_t, bool>> tests;
};

ConcatenatedConditions concatenate(const std::vector<Condition>& conditions)
{
    ConcatenatedConditions result;
    for (const auto& condition : conditions)
    {
        result.tests.insert(result.tests.end(), condition.begin(), condition.end());
        result.offsets.push_back(static_cast<std::uint32_t>(result.tests.size()));
    }
    return result;
}

/// A tree testing propositions by number.
MatchTree match_tree_of(const std::vector<Condition>& conditions)
{
    auto [offsets, tests] = concatenate(conditions);
    return MatchTree(offsets, std::move(tests), {});
}

}

TEST(PlanningMatchTree, YieldsExactlyTheItemsWhoseConditionsHold)
{
    std::mt19937 random(7);
    constexpr std::uint32_t num_propositions = 12;
    std::vector<Condition> conditions;
    for (int i = 0; i < 300; ++i)
    {
        Condition c;
        for (std::uint32_t p = 0; p < num_propositions; ++p)
            if (random() % 4 == 0)
                c.emplace_back(p, random() % 2 == 0);
        conditions.push_back(c);
    }
    conditions.push_back({});  // always applicable
    conditions.push_back({ { 2, true }, { 2, false } });  // never applicable
    const auto tree = match_tree_of(conditions);
    for (std::uint32_t state = 0; state < (1u << num_propositions); state += 37)
    {
        auto holds = [&](std::uint32_t p) { return ((state >> p) & 1U) != 0; };
        const std::uint64_t words[] = { state };
        std::vector<std::uint32_t> found;
        tree.collect(words, found);
        std::sort(found.begin(), found.end());
        std::vector<std::uint32_t> expected;
        for (std::uint32_t i = 0; i < conditions.size(); ++i)
            if (std::all_of(conditions[i].begin(), conditions[i].end(), [&](const auto& pv) { return holds(pv.first) == pv.second; }))
                expected.push_back(i);
        ASSERT_EQ(found, expected) << "state " << state;
    }
}

namespace {

struct MatchTreeShape
{
    const char* name;
    std::uint32_t num_propositions;
    std::vector<Condition> conditions;
};

// Many items, each testing its own proposition after a few shared ones: long runs of
// single tests, across word boundaries, with shorter runs and negative tests mixed in.
/// The items whose conditions hold, by testing every condition.
template<typename Holds>
std::vector<std::uint32_t> items_holding(const MatchTreeShape& shape, const Holds& holds)
{
    std::vector<std::uint32_t> items;
    for (std::uint32_t i = 0; i < shape.conditions.size(); ++i)
        if (std::all_of(shape.conditions[i].begin(), shape.conditions[i].end(), [&](const auto& pv) { return holds(pv.first) == pv.second; }))
            items.push_back(i);
    return items;
}

std::vector<MatchTreeShape> match_tree_shapes()
{
    std::vector<MatchTreeShape> shapes;
    {
        // Robot room 0/1, grippers free 2/3, ball b in room r at 4 + 2b + r, carried by g at 260 + 2b + g.
        MatchTreeShape gripper { "gripper", 4 + 4 * 128, {} };
        for (std::uint32_t b = 0; b < 128; ++b)
            for (std::uint32_t r = 0; r < 2; ++r)
                for (std::uint32_t g = 0; g < 2; ++g)
                {
                    gripper.conditions.push_back({ { r, true }, { 2 + g, true }, { 4 + 2 * b + r, true } });
                    gripper.conditions.push_back({ { r, true }, { 260 + 2 * b + g, true } });
                }
        gripper.conditions.push_back({ { 0, true } });
        gripper.conditions.push_back({ { 1, true } });
        shapes.push_back(std::move(gripper));
    }
    {
        MatchTreeShape runs { "runs", 300, {} };
        std::mt19937 random(11);
        for (std::uint32_t p = 5; p < 300; ++p)
        {
            // Some propositions break a run: an item yielded mid-run, or a test for false.
            if (p % 17 == 0)
                runs.conditions.push_back({ { p, false } });
            if (p % 23 == 0)
                runs.conditions.push_back({});
            Condition c { { p, true } };
            for (std::uint32_t q = p + 1; q < 300; ++q)
                if (random() % 100 == 0)
                    c.emplace_back(q, random() % 2 == 0);
            runs.conditions.push_back(c);
        }
        shapes.push_back(std::move(runs));
    }
    return shapes;
}

}

TEST(PlanningMatchTree, RunsOfSingleTestsYieldExactlyTheItemsWhoseConditionsHold)
{
    std::mt19937 random(5);
    for (const auto& shape : match_tree_shapes())
    {
        const auto tree = match_tree_of(shape.conditions);
        for (int trial = 0; trial < 200; ++trial)
        {
            // Dense and sparse states; some with the words of the last propositions left out.
            const auto density = 1 + trial % 4;
            std::vector<std::uint64_t> words(shape.num_propositions / 64 + 1, 0);
            for (std::uint32_t p = 0; p < shape.num_propositions; ++p)
                if (random() % 8 < static_cast<unsigned>(2 * density - 1))
                    words[p / 64] |= std::uint64_t(1) << (p % 64);
            if (trial % 5 == 0)
                words.resize(words.size() - 2);
            auto holds = [&](std::uint32_t p) { return p / 64 < words.size() && ((words[p / 64] >> (p % 64)) & 1) != 0; };
            std::vector<std::uint32_t> found;
            tree.collect(words, found);
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, items_holding(shape, holds)) << shape.name << " trial " << trial;
        }
    }
}

TEST(PlanningMatchTree, TunedTreesYieldTheSameItemsOnStatesTheSampleLacked)
{
    for (const auto& shape : match_tree_shapes())
    {
        const auto [offsets, tests] = concatenate(shape.conditions);
        // The last propositions first: the tuner has an order to find.
        std::vector<std::uint32_t> reversed(shape.num_propositions);
        for (std::uint32_t p = 0; p < shape.num_propositions; ++p)
            reversed[p] = shape.num_propositions - 1 - p;
        MatchTree tree(offsets, tests, reversed);
        const auto num_words = shape.num_propositions / 64 + 1;
        const auto random_state = [&](std::mt19937& random, unsigned density) {
            std::vector<std::uint64_t> words(num_words, 0);
            for (std::uint32_t p = 0; p < shape.num_propositions; ++p)
                if (random() % 8 < density)
                    words[p / 64] |= std::uint64_t(1) << (p % 64);
            return words;
        };
        // A skewed sample: sparse states, with proposition 0 always held.
        std::mt19937 sampling(3);
        std::vector<std::vector<std::uint64_t>> sample;
        for (int i = 0; i < 16; ++i)
        {
            sample.push_back(random_state(sampling, 1));
            sample.back()[0] |= 1;
        }
        MatchTreeTuner tuner;
        int retunes = 0, changes = 0;
        for (std::size_t seen = 0; seen < 300000; ++seen)
        {
            const auto& state = sample[seen % sample.size()];
            tuner.observe([&](std::size_t w) { return state[w]; }, num_words);
            if (!tuner.measure_and_decide(tree))
                continue;
            ++retunes;
            if (auto choice = tuner.retune(tree, offsets, tests, shape.num_propositions))
            {
                ++changes;
                ASSERT_EQ(choice->rank.size(), shape.num_propositions);
                tree = std::move(choice->tree);
            }
        }
        EXPECT_EQ(retunes, 3) << shape.name;  // a bounded number of times, however long the search
        EXPECT_GE(changes, 1) << shape.name;

        std::mt19937 random(9);
        for (int trial = 0; trial < 200; ++trial)
        {
            const auto words = random_state(random, 1 + 2 * (trial % 4));
            const auto holds = [&](std::uint32_t p) { return ((words[p / 64] >> (p % 64)) & 1) != 0; };
            std::vector<std::uint32_t> found;
            tree.collect(words, found);
            std::sort(found.begin(), found.end());
            ASSERT_EQ(found, items_holding(shape, holds)) << shape.name << " trial " << trial;
        }
    }
}

TEST(PlanningMatchTree, AnInterruptWhileTheTunerMeasuresLeavesTheSampleToBeMeasuredAgain)
{
    // An interrupt hook that throws once, at the first check after it is armed.
    static bool armed = false;
    struct Interrupted
    {
    };
    set_interrupt_hook([] {
        if (armed)
        {
            armed = false;
            throw Interrupted {};
        }
    });
    auto shape = match_tree_shapes().front();
    const auto tree = match_tree_of(shape.conditions);
    const auto num_words = shape.num_propositions / 64 + 1;
    std::vector<std::uint64_t> state(num_words, 0);
    state[0] = 0b0101;  // the robot in room 0, gripper 0 free
    MatchTreeTuner tuner;
    std::size_t seen = 0;
    const auto observe = [&] {
        tuner.observe([&](std::size_t w) { return state[w]; }, num_words);
        ++seen;
    };
    // A full sample (far fewer states than retuning this tree waits for), then measuring
    // it, which polls once per state it measures: its first poll checks for an interrupt.
    for (int i = 0; i < 256; ++i)
        observe();
    bool threw = false;
    armed = true;
    detail::check_interrupt_at_next_poll();
    try
    {
        EXPECT_FALSE(tuner.measure_and_decide(tree));
    }
    catch (const Interrupted&)
    {
        threw = true;
    }
    armed = false;
    set_interrupt_hook(nullptr);
    ASSERT_TRUE(threw) << "no interrupt reached the measuring";
    // The sample is measured now: it is not yet time to retune.
    EXPECT_FALSE(tuner.measure_and_decide(tree));
    // And it is once the states seen have cost enough.
    bool decided = false;
    while (!decided && seen < 10'000'000)
    {
        observe();
        decided = tuner.measure_and_decide(tree);
    }
    EXPECT_TRUE(decided);
}

TEST(PlanningMatchTree, ConditionsOverManyPropositionsBuildInLittleStack)
{
    // Each condition tests its own proposition: the path through the tree is as long as
    // there are conditions, which a build that recursed along it could not take.
    constexpr std::uint32_t num_conditions = 5000;
    std::vector<Condition> conditions;
    for (std::uint32_t i = 0; i < num_conditions; ++i)
        conditions.push_back({ { i, i % 3 != 0 } });
    std::vector<std::uint32_t> found;
    kr_test::run_with_stack(kr_test::small_stack_bytes, [&] {
        const auto tree = match_tree_of(conditions);
        const std::vector<std::uint64_t> words(num_conditions / 64 + 1, 0x5555555555555555);  // the even propositions
        tree.collect(words, found);
    });
    std::sort(found.begin(), found.end());
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 0; i < num_conditions; ++i)
        if ((i % 2 == 0) == (i % 3 != 0))
            expected.push_back(i);
    EXPECT_EQ(found, expected);
}

namespace {

// Two lamps a (0) and b (1); `switch ?x` toggles lamp ?x on when it is off and the
// other lamp is not `broken` (static). Derived: `lit ?x` when on; `dark` when no lamp is lit.
TaskModel lamps_model()
{
    TaskModel model;
    model.num_objects = 2;
    const auto x = Term::variable(0);
    SchemaModel on;
    on.name = "switch-on";
    on.parameter_domains = { { 0, 1 } };
    on.precondition.literals = { { { PredicateKind::Fluent, 0, { x } }, false } };
    on.add_effects = { { PredicateKind::Fluent, 0, { x } } };
    SchemaModel off;
    off.name = "switch-off";
    off.parameter_domains = { { 0, 1 } };
    off.precondition.literals = { { { PredicateKind::Fluent, 0, { x } }, true }, { { PredicateKind::Static, 0, { x } }, false } };
    off.delete_effects = { { PredicateKind::Fluent, 0, { x } } };
    model.schemas = { on, off };

    AxiomModel lit;
    lit.parameter_domains = { { 0, 1 } };
    lit.body.literals = { { { PredicateKind::Fluent, 0, { x } }, true } };
    lit.head = { PredicateKind::Derived, 0, { x } };
    AxiomModel dark;
    dark.parameter_domains = {};
    dark.body.literals = { { { PredicateKind::Derived, 0, { Term::object(0) } }, false }, { { PredicateKind::Derived, 0, { Term::object(1) } }, false } };
    dark.head = { PredicateKind::Derived, 1, {} };
    model.axioms = { dark, lit };  // the order must not matter: strata decide

    model.static_atoms = { { 0, { 1 } } };  // lamp b is broken: it cannot be switched off
    model.goal = { { PredicateKind::Derived, { 0, { 1 } }, true }, { PredicateKind::Derived, { 0, { 0 } }, false } };
    return model;
}

template<typename Tag>
struct Context
{
    std::shared_ptr<Task<Tag>> task;
    /// The task's family, held while the context is in use.
    UseLocks locks;
    std::shared_ptr<quon::ExecutionContext> execution = std::make_shared<quon::ExecutionContext>();
    std::shared_ptr<StateRepository<Tag>> states;
    std::shared_ptr<SuccessorGenerator<Tag>> generator;

    explicit Context(std::shared_ptr<Task<Tag>> t) : task(std::move(t)), locks({ &task->get_use_mutex() })
    {
        auto evaluator = std::make_shared<AxiomEvaluator<Tag>>(0, task, execution);
        states = std::make_shared<StateRepository<Tag>>(0, task, evaluator);
        generator = std::make_shared<SuccessorGenerator<Tag>>(0, task, execution, states);
    }

    /// (number of states, number of transitions)
    std::pair<std::uint32_t, std::uint64_t> explore()
    {
        std::vector<Transition> transitions;
        std::uint64_t num_transitions = 0;
        states->get_initial_state_index();
        for (std::uint32_t s = 0; s < states->size(); ++s)
        {
            generator->expand(s, transitions);
            num_transitions += transitions.size();
        }
        return { states->size(), num_transitions };
    }
};

}

TEST(PlanningModelTask, StratifiedAxiomsAndStaticPreconditions)
{
    auto lifted = std::make_shared<Task<LiftedTag>>(lamps_model());
    Context<LiftedTag> context(lifted);
    // dark holds initially; after switching lamp a on, lit(a) holds and dark does not.
    const auto initial = context.states->get_initial_state();
    // No action reads a derived atom: the state is derived, and `dark` numbered, when first read.
    const auto initial_derived = initial.get_derived_atoms();
    const auto dark = lifted->get_atoms().find(PredicateKind::Derived, 1, {});
    ASSERT_TRUE(dark);
    EXPECT_TRUE(initial_derived.test(*dark));
    const auto successors = context.generator->get_labeled_successor_nodes(context.generator->get_initial_node());
    ASSERT_EQ(successors.size(), 2u);
    const auto lit_a = lifted->get_atoms().find(PredicateKind::Derived, 0, std::vector<std::uint32_t> { 0 });
    ASSERT_TRUE(lit_a);
    const auto after = successors[0].get_node().get_state().get_derived_atoms();
    EXPECT_TRUE(after.test(*lit_a));
    EXPECT_FALSE(after.test(*dark));

    // a can be switched on and off, b only on: states {}, {a}, {b}, {a,b}.
    EXPECT_EQ(context.explore(), (std::pair<std::uint32_t, std::uint64_t> { 4, 6 }));
    Context<GroundTag> ground_context(ground(lifted));
    EXPECT_EQ(ground_context.explore(), (std::pair<std::uint32_t, std::uint64_t> { 4, 6 }));
}

TEST(PlanningLiftedAxiomProgram, DerivesOnlyFromNumberedAtomsAndOtherwiseLeavesTheResultAlone)
{
    auto lifted = std::make_shared<Task<LiftedTag>>(lamps_model());
    const auto program = LiftedAxiomProgram::compile(*lifted, lifted->get_axiom_strata());
    ASSERT_TRUE(program);
    // No state has derived `dark` yet, so it has no number: the joins must number it.
    DynamicBitset untouched;
    untouched.set(5);
    auto derived = untouched;
    EXPECT_FALSE(program->evaluate(lifted->get_initial_fluent_positions().blocks(), derived));
    EXPECT_EQ(derived, untouched);

    Context<LiftedTag> context(lifted);
    context.explore();
    ASSERT_EQ(context.states->size(), 4u);
    for (std::uint32_t s = 0; s < context.states->size(); ++s)
    {
        // Read first: the repository derives (and numbers) the state's atoms when they are first read.
        const auto expected = context.states->get_derived_atoms(s);
        ASSERT_TRUE(program->evaluate(context.states->get_fluent_positions(s).blocks(), derived));
        EXPECT_EQ(derived, expected);
    }
}

TEST(PlanningModelTask, BrfsAndIwReachTheDerivedGoal)
{
    {
        Context<GroundTag> context(ground(std::make_shared<Task<LiftedTag>>(lamps_model())));
        brfs::Solver<GroundTag> solver(context.task, context.generator);
        const auto result = solver.find_solution();
        ASSERT_EQ(result.status, SearchStatus::SOLVED);
        ASSERT_TRUE(result.plan);
        EXPECT_EQ(result.plan->get_length(), 1u);

        auto handler = std::make_shared<iw::DefaultEventHandler<GroundTag>>();
        iw::Options<GroundTag> options;
        options.event_handler = handler;
        const auto iw_result = iw::find_solution(solver, 1, options);
        EXPECT_EQ(iw_result.status, SearchStatus::SOLVED);
        // IW(0) already tests the start's successors.
        EXPECT_EQ(handler->get_width(), std::optional<std::uint32_t>(0));
    }
}

TEST(PlanningModelTask, BrfsHandlerSeesEveryGeneratedSuccessor)
{
    struct Counting : brfs::DefaultEventHandler<LiftedTag>
    {
        std::uint64_t generated = 0;
        void on_generate_node(const LabeledNode<LiftedTag>& node) override
        {
            ++generated;
            brfs::DefaultEventHandler<LiftedTag>::on_generate_node(node);
        }
    };
    auto model = lamps_model();
    model.goal = { { PredicateKind::Derived, { 1, {} }, false }, { PredicateKind::Derived, { 0, { 0 } }, false } };  // unreachable: b stays off only if never switched
    model.goal.push_back({ PredicateKind::Fluent, { 0, { 1 } }, false });
    Context<LiftedTag> context(std::make_shared<Task<LiftedTag>>(model));
    auto handler = std::make_shared<Counting>();
    brfs::Options<LiftedTag> options;
    options.event_handler = handler;
    brfs::Solver<LiftedTag> solver(context.task, context.generator, options);
    EXPECT_EQ(solver.find_solution().status, SearchStatus::UNSOLVABLE);
    EXPECT_EQ(handler->generated, 6u);
    EXPECT_EQ(handler->get_statistics().num_expanded, 4u);
}

TEST(PlanningModelTask, NegativeSelfDependenceIsRefused)
{
    TaskModel model;
    model.num_objects = 1;
    AxiomModel p;
    p.body.literals = { { { PredicateKind::Derived, 0, {} }, false } };
    p.head = { PredicateKind::Derived, 0, {} };
    model.axioms = { p };
    EXPECT_THROW(Task<LiftedTag> task(model), std::invalid_argument);
}

TEST(PlanningSerializedHandlers, DefaultHandlersFoldSubsearchWidths)
{
    siw::DefaultEventHandler<GroundTag> handler;
    handler.on_start_search();
    handler.on_subsearch_statistics({}, 2);
    handler.on_subsearch_statistics({}, std::nullopt);
    handler.on_subsearch_statistics({}, 1);
    EXPECT_EQ(handler.get_statistics().max_width, std::optional<std::uint32_t>(2));
    EXPECT_EQ(handler.get_statistics().num_widths, 2u);
    EXPECT_DOUBLE_EQ(handler.get_statistics().get_average_width(), 1.5);
    handler.on_start_search();
    EXPECT_FALSE(handler.get_statistics().max_width);

    serialized::DefaultEventHandler<GroundTag, iw::Solver<GroundTag>> all;
    all.on_subsearch_statistics({}, 1);
    all.on_subsearch_statistics({}, std::nullopt);
    EXPECT_EQ(all.get_widths().size(), 2u);
    all.on_start_search();
    EXPECT_TRUE(all.get_widths().empty());
    EXPECT_EQ(siw::Options<GroundTag> {}.max_num_subsearches, 0xFFFFFFFFu);
}

namespace {

LiteralPattern literal(PredicateKind kind, std::uint32_t predicate, std::vector<Term> terms, bool polarity = true)
{
    return LiteralPattern { AtomPattern { kind, predicate, std::move(terms) }, polarity };
}

std::uint32_t num_parameters_of(const ConditionPattern& condition)
{
    std::uint32_t num_parameters = 0;
    for (const auto& l : condition.literals)
        for (const auto& t : l.atom.terms)
            if (t.is_variable)
                num_parameters = std::max(num_parameters, t.value + 1);
    return num_parameters;
}

struct MaskedJoinCase
{
    const char* name;
    ConditionPattern condition;
};

void PrintTo(const MaskedJoinCase& c, std::ostream* os) { *os << c.name; }

class PlanningMaskedAtomSet : public testing::TestWithParam<MaskedJoinCase>
{
};

}

// A set kept with masks (and join filters) must give the same bindings as a
// grouped set while atoms are registered between states, the masks widen, and
// finally the set outgrows its mask limit and is grouped again.
TEST_P(PlanningMaskedAtomSet, BindingsEqualTheGroupedSetsAsAtomsAreRegistered)
{
    constexpr std::uint32_t num_objects = 10;
    const auto& condition = GetParam().condition;
    const auto num_parameters = num_parameters_of(condition);
    std::vector<std::vector<std::uint32_t>> domains(num_parameters);
    for (std::uint32_t p = 0; p < num_parameters; ++p)
        for (std::uint32_t o = p % 2; o < num_objects; ++o)  // odd parameters leave out object 0
            domains[p].push_back(o);

    AtomRegistry registry;
    AtomSet statics(registry);
    ConditionMatcher matcher(condition, domains, 0, statics);
    AtomSet grouped(registry);
    AtomSet masked(registry);
    masked.use_masks(PredicateKind::Fluent, 2);
    const auto filters = matcher.add_filters(masked);

    std::mt19937 random(7);
    std::vector<std::uint32_t> atoms;
    auto bindings_of = [&](const AtomSet& set, std::span<const std::uint32_t> with_filters) {
        std::vector<std::vector<std::uint32_t>> result;
        matcher.match(set, {}, false, with_filters, [&](std::span<const std::uint32_t> b) { result.emplace_back(b.begin(), b.end()); });
        std::sort(result.begin(), result.end());
        return result;
    };
    for (int round = 0; round < 60; ++round)
    {
        // Register a few atoms of predicates 0..2 (arity 2, 2 and 1), then take a random state.
        for (int i = 0; i < 6; ++i)
        {
            const std::uint32_t predicate = random() % 3;
            std::vector<std::uint32_t> objects { std::uint32_t(random() % num_objects) };
            if (predicate < 2)
                objects.push_back(random() % num_objects);
            atoms.push_back(registry.intern(PredicateKind::Fluent, predicate, objects));
        }
        DynamicBitset state;
        for (const auto a : atoms)
            if (random() % 2)
                state.set(a);
        grouped.assign(PredicateKind::Fluent, state);
        masked.assign(PredicateKind::Fluent, state);
        if (round == 0)
            EXPECT_TRUE(masked.masked(PredicateKind::Fluent));
        const auto expected = bindings_of(grouped, {});
        EXPECT_EQ(bindings_of(masked, filters), expected) << "round " << round;
        EXPECT_EQ(bindings_of(masked, {}), expected) << "round " << round;
    }
    EXPECT_FALSE(masked.masked(PredicateKind::Fluent)) << "more atoms than two blocks hold group the set again";
}

INSTANTIATE_TEST_SUITE_P(
    Joins,
    PlanningMaskedAtomSet,
    testing::Values(
        MaskedJoinCase { "chain", { { literal(PredicateKind::Fluent, 0, { Term::variable(0), Term::variable(1) }),
                                      literal(PredicateKind::Fluent, 1, { Term::variable(1), Term::variable(2) }) },
                                    {} } },
        MaskedJoinCase { "repeated_variable_and_constant",
                         { { literal(PredicateKind::Fluent, 0, { Term::variable(0), Term::variable(0) }),
                             literal(PredicateKind::Fluent, 1, { Term::object(3), Term::variable(1) }) },
                           {} } },
        MaskedJoinCase { "negative_and_unary_checks",
                         { { literal(PredicateKind::Fluent, 0, { Term::variable(0), Term::variable(1) }),
                             literal(PredicateKind::Fluent, 2, { Term::variable(1) }),
                             literal(PredicateKind::Fluent, 2, { Term::variable(0) }, false),
                             literal(PredicateKind::Fluent, 1, { Term::variable(1), Term::variable(0) }, false) },
                           { EqualityPattern { Term::variable(0), Term::variable(1), false } } } }),
    [](const testing::TestParamInfo<MaskedJoinCase>& info) { return std::string(info.param.name); });

namespace {

struct StaticOrderCase
{
    const char* name;
    ConditionPattern condition;
    bool emits_in_order;  ///< the steps before the static ones read their atoms in lexicographic order
};

void PrintTo(const StaticOrderCase& c, std::ostream* os) { *os << c.name; }

class PlanningStaticGroupOrder : public testing::TestWithParam<StaticOrderCase>
{
};

}

// Static atoms registered out of object order: a join that reads them per bound
// object must, once its groups are ordered, emit exactly the bindings it emitted
// before, in lexicographic order wherever the steps before it go in order.
TEST_P(PlanningStaticGroupOrder, OrderedGroupsEmitTheSameBindingsInOrder)
{
    constexpr std::uint32_t num_objects = 6;
    const auto& condition = GetParam().condition;
    const auto num_parameters = num_parameters_of(condition);
    std::vector<std::vector<std::uint32_t>> domains(num_parameters);
    for (auto& domain : domains)
        for (std::uint32_t o = 0; o < num_objects; ++o)
            domain.push_back(o);

    AtomRegistry registry;
    AtomSet statics(registry);
    // A cycle walked backwards, each object also linked to the one two ahead: per
    // first object the second ones are registered in descending order.
    for (std::uint32_t o = num_objects; o-- > 0;)
        for (const std::uint32_t step : { num_objects - 1, 2u, 1u })
            statics.add(PredicateKind::Static, registry.intern(PredicateKind::Static, 0, std::vector<std::uint32_t> { o, (o + step) % num_objects }));
    AtomSet atoms(registry);
    atoms.use_masks(PredicateKind::Fluent, 2);
    DynamicBitset state;
    for (std::uint32_t a = 0; a < 2; ++a)
        for (std::uint32_t b = 0; b < num_objects; b += 2)
            state.set(registry.intern(PredicateKind::Fluent, 0, std::vector<std::uint32_t> { a, b }));
    atoms.assign(PredicateKind::Fluent, state);

    auto bindings_of = [&](const ConditionMatcher& matcher) {
        std::vector<std::vector<std::uint32_t>> result;
        matcher.match(atoms, {}, false, [&](std::span<const std::uint32_t> b) { result.emplace_back(b.begin(), b.end()); });
        return result;
    };
    const ConditionMatcher plain(condition, domains, 0, statics, 0, true);
    ConditionMatcher ordered(condition, domains, 0, statics, 0, true);
    ordered.order_static_groups_by_binding();
    auto expected = bindings_of(plain);
    const auto emitted = bindings_of(ordered);
    ASSERT_FALSE(expected.empty());
    if (GetParam().emits_in_order)
    {
        EXPECT_FALSE(std::is_sorted(expected.begin(), expected.end()));
        EXPECT_TRUE(std::is_sorted(emitted.begin(), emitted.end()));
    }
    auto sorted = emitted;
    std::sort(expected.begin(), expected.end());
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, expected);
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
}

INSTANTIATE_TEST_SUITE_P(
    Joins,
    PlanningStaticGroupOrder,
    testing::Values(
        StaticOrderCase { "one_static_step",
                          { { literal(PredicateKind::Fluent, 0, { Term::variable(0), Term::variable(1) }),
                              literal(PredicateKind::Static, 0, { Term::variable(1), Term::variable(2) }) },
                            {} },
                          true },
        StaticOrderCase { "static_steps_joined_into_a_table",
                          { { literal(PredicateKind::Fluent, 0, { Term::variable(0), Term::variable(1) }),
                              literal(PredicateKind::Static, 0, { Term::variable(1), Term::variable(2) }),
                              literal(PredicateKind::Static, 0, { Term::variable(2), Term::variable(3) }) },
                            {} },
                          false },
        StaticOrderCase { "static_step_binds_an_earlier_parameter",
                          { { literal(PredicateKind::Fluent, 0, { Term::variable(1), Term::variable(2) }),
                              literal(PredicateKind::Static, 0, { Term::variable(2), Term::variable(0) }) },
                            {} },
                          false },
        StaticOrderCase { "static_step_binds_two_parameters_by_a_constant",
                          { { literal(PredicateKind::Fluent, 0, { Term::variable(0), Term::variable(1) }),
                              literal(PredicateKind::Static, 0, { Term::variable(1), Term::variable(3) }),
                              literal(PredicateKind::Static, 0, { Term::variable(3), Term::variable(2) }) },
                            { EqualityPattern { Term::variable(2), Term::variable(0), false } } },
                          false }),
    [](const testing::TestParamInfo<StaticOrderCase>& info) { return std::string(info.param.name); });

namespace {

/// Objects numbered from `first`: past 2^16, four of them no longer pack into a word.
class PlanningStaticTables : public testing::TestWithParam<std::uint32_t>
{
};

}

// Static literals that share parameters are joined once into a table of bindings (each row
// reading only the atoms that agree with an argument it binds, the table sorted as packed
// words where it fits). On random static relations and conditions (constants, repeated
// parameters, negative literals, equalities), the bindings must be those of the join per
// state and of checking every binding of the domains.
TEST_P(PlanningStaticTables, TablesJoinedOnceGiveEveryBindingThatHolds)
{
    constexpr std::uint32_t num_objects = 5;
    const auto first = GetParam();
    std::mt19937 random(11);
    const auto object = [&] { return first + std::uint32_t(random() % num_objects); };
    for (int round = 0; round < 60; ++round)
    {
        AtomRegistry registry;
        AtomSet statics(registry);
        // Predicates 0 and 1 binary, 2 ternary; up to 4 parameters.
        for (std::uint32_t predicate = 0; predicate < 3; ++predicate)
            for (int i = 0; i < 14; ++i)
            {
                std::vector<std::uint32_t> objects { object(), object() };
                if (predicate == 2)
                    objects.push_back(object());
                statics.add(PredicateKind::Static, registry.intern(PredicateKind::Static, predicate, objects));
            }
        ConditionPattern condition;
        const auto term = [&] { return random() % 5 == 0 ? Term::object(object()) : Term::variable(random() % 4); };
        const auto num_literals = 2 + random() % 3;
        for (std::uint32_t i = 0; i < num_literals; ++i)
        {
            const std::uint32_t predicate = random() % 3;
            std::vector<Term> terms { term(), term() };
            if (predicate == 2)
                terms.push_back(term());
            condition.literals.push_back(literal(PredicateKind::Static, predicate, std::move(terms), i == 0 || random() % 4 != 0));
        }
        if (random() % 2)
            condition.equalities.push_back(EqualityPattern { Term::variable(random() % 4), Term::variable(random() % 4), random() % 2 == 0 });
        // Every parameter is named, so that each binding is one of the domains' product.
        for (std::uint32_t v = 0; v < 4; ++v)
            condition.literals.push_back(literal(PredicateKind::Static, 0, { Term::variable(v), Term::variable(random() % 4) }));
        std::vector<std::vector<std::uint32_t>> domains(4);
        for (std::uint32_t v = 0; v < 4; ++v)
            for (std::uint32_t o = 0; o < num_objects; ++o)
                if (v != 3 || o != 2)  // a narrower domain
                    domains[v].push_back(first + o);

        std::vector<std::vector<std::uint32_t>> expected;
        std::vector<std::uint32_t> binding(4);
        const auto value = [&](const Term& t) { return t.is_variable ? binding[t.value] : t.value; };
        for (const auto a : domains[0])
            for (const auto b : domains[1])
                for (const auto c : domains[2])
                    for (const auto d : domains[3])
                    {
                        binding = { a, b, c, d };
                        bool holds = std::all_of(condition.equalities.begin(), condition.equalities.end(), [&](const EqualityPattern& e) {
                            return (value(e.lhs) == value(e.rhs)) == e.polarity;
                        });
                        for (const auto& l : condition.literals)
                        {
                            std::vector<std::uint32_t> objects;
                            for (const auto& t : l.atom.terms)
                                objects.push_back(value(t));
                            holds = holds && statics.contains(PredicateKind::Static, l.atom.predicate, objects) == l.polarity;
                        }
                        if (holds)
                            expected.push_back(binding);
                    }
        AtomSet no_atoms(registry);
        auto bindings_of = [&](bool joined_once) {
            const ConditionMatcher matcher(condition, domains, 0, statics, std::nullopt, joined_once);
            std::vector<std::vector<std::uint32_t>> result;
            matcher.match(no_atoms, {}, false, [&](std::span<const std::uint32_t> b) { result.emplace_back(b.begin(), b.end()); });
            std::sort(result.begin(), result.end());
            return result;
        };
        EXPECT_EQ(bindings_of(false), expected) << "round " << round;
        EXPECT_EQ(bindings_of(true), expected) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Joins, PlanningStaticTables, testing::Values(0u, 70000u), [](const testing::TestParamInfo<std::uint32_t>& info) {
    return info.param == 0 ? std::string("packed") : std::string("wide_objects");
});

// The reached states of a run: older states in a map, the run's own in a vector that grows
// as they come; the first way a state is reached is the one kept, and a new run forgets all.
TEST(ReachedStates, FirstVisitWinsOnBothSidesAndANewRunForgetsAll)
{
    iw::Workspace::Visits visits;
    struct Step
    {
        std::uint32_t state;
        std::uint32_t parent;
    };
    const std::uint32_t first_new = 10;
    const Step steps[] = { { 3, 1 }, { 10, 3 }, { 5000, 10 }, { 11, 10 }, { 3, 7 }, { 10, 8 }, { 5000, 9 } };
    visits.clear(first_new);
    for (const auto& step : steps)
        visits.emplace(step.state, iw::Workspace::Visit { step.parent, nullptr, 0.0 });
    const std::pair<std::uint32_t, std::uint32_t> kept[] = { { 3, 1 }, { 10, 3 }, { 11, 10 }, { 5000, 10 } };
    EXPECT_EQ(visits.size(), std::size(kept));
    for (const auto& [state, parent] : kept)
    {
        EXPECT_TRUE(visits.contains(state)) << state;
        EXPECT_EQ(visits.at(state).parent, parent) << state;
    }
    for (const auto state : { 0U, 9U, 12U, 4999U, 5001U })
    {
        EXPECT_FALSE(visits.contains(state)) << state;
        EXPECT_THROW(visits.at(state), std::out_of_range) << state;
    }

    visits.clear(12);
    EXPECT_EQ(visits.size(), 0U);
    for (const auto& [state, parent] : kept)
        EXPECT_FALSE(visits.contains(state)) << state;
    visits.emplace(10, iw::Workspace::Visit { 4, nullptr, 0.0 });
    visits.emplace(12, iw::Workspace::Visit { 10, nullptr, 0.0 });
    EXPECT_EQ(visits.size(), 2U);
    EXPECT_EQ(visits.at(10).parent, 4U);
    EXPECT_EQ(visits.at(12).parent, 10U);
    EXPECT_FALSE(visits.contains(11));
}

namespace {

/// `reach` spreads along static roads from the switched-on nodes; `alarm`, read by
/// the actions, is decided by the axiom of each case, and `spare` by no action.
std::string alarm_domain(const std::string& alarm_axiom)
{
    return R"((define (domain alarm) (:requirements :derived-predicates :negative-preconditions)
  (:predicates (on ?x) (road ?x ?y) (danger ?x) (reach ?x) (near ?x) (spare ?x) (alarm))
  (:derived (reach ?x) (on ?x))
  (:derived (reach ?y) (exists (?x) (and (reach ?x) (road ?x ?y))))
  (:derived (near ?y) (exists (?x) (and (reach ?x) (road ?x ?y) (not (on ?y)))))
  (:derived (spare ?x) (on ?x))
  )" + alarm_axiom + R"(
  (:action switch-on :parameters (?x) :precondition (not (alarm)) :effect (on ?x))
  (:action switch-off :parameters (?x) :precondition (on ?x) :effect (not (on ?x)))))";
}

const char* const alarm_case_names[] = { "ReadsRecursivePredicate", "ReadsTwoDerivedPredicates", "ReadsRecursivePredicateTwice", "ReadsDerivedPredicateNegatively" };

/// Over every reachable state, the last axiom's 0-ary atom as the evaluation for
/// actions derives it equals a derivation of all atoms; it holds in some states only.
void expect_action_axioms_agree(const dremo::formalism::planning::Problem& problem)
{
    auto task = std::make_shared<Task<LiftedTag>>(problem.repository, problem.task.get_index());
    Context<LiftedTag> context(task);
    context.explore();
    AxiomEvaluator<LiftedTag> evaluator(1, task, context.execution);
    ASSERT_TRUE(evaluator.evaluates_for_actions_apart());
    const auto alarm = task->get_atoms().find(PredicateKind::Derived, task->get_model().axioms.back().head.predicate, {});
    ASSERT_TRUE(alarm);
    std::uint32_t alarms = 0;
    for (std::uint32_t s = 0; s < context.states->size(); ++s)
    {
        const auto expected = context.states->get_derived_atoms(s);
        DynamicBitset derived;
        ASSERT_TRUE(evaluator.evaluate_for_actions(context.states->get_fluent_positions(s).blocks(), derived));
        EXPECT_EQ(derived.test(*alarm), expected.test(*alarm)) << "state " << s;
        alarms += expected.test(*alarm) ? 1 : 0;
    }
    EXPECT_GT(alarms, 0U);
    EXPECT_LT(alarms, context.states->size());
}

class PlanningActionAxioms : public ::testing::TestWithParam<const char*>
{
};

// The derived atoms actions read, evaluated with only the axioms that decide them,
// agree with a derivation of all atoms in every state.
TEST_P(PlanningActionAxioms, AgreeWithAllAxioms)
{
    const auto domain = dremo::formalism::planning::PlanningDomain::from_text(alarm_domain(GetParam()));
    const auto problem = dremo::formalism::planning::Problem::from_text(
        domain, "(define (problem p) (:domain alarm) (:objects a b c d e) (:init (road a b) (road b c) (road c d) (road e a) (danger c)) (:goal (on d)))");
    expect_action_axioms_agree(problem);
}

INSTANTIATE_TEST_SUITE_P(
    AlarmAxioms,
    PlanningActionAxioms,
    ::testing::Values(
        // an atom of a recursive predicate
        "(:derived (alarm) (exists (?x) (and (reach ?x) (danger ?x))))",
        // atoms of a predicate and of one derived from it
        "(:derived (alarm) (exists (?x) (and (reach ?x) (near ?x) (danger ?x))))",
        // two atoms of the same predicate
        "(:derived (alarm) (exists (?x ?y) (and (reach ?x) (reach ?y) (road ?x ?y) (danger ?y))))",
        // a derived atom that must not hold
        "(:derived (alarm) (exists (?x) (and (danger ?x) (on ?x) (not (near ?x)))))"),
    [](const auto& info) { return std::string(alarm_case_names[info.index]); });

}

namespace {

/// Things painted alike and touching raise the alarm; only nodes count as alike
/// (`same` is typed narrower than the things `alarm` ranges over), `wipe` reads
/// `touch`, and no action reads `spare`. Each case defines `same` and `alarm`.
std::string tint_domain(const std::string& axioms)
{
    return R"((define (domain tint) (:requirements :typing :derived-predicates :negative-preconditions :equality)
  (:types node - thing colour)
  (:constants n1 - node)
  (:predicates (paint ?t - thing ?c - colour) (edge ?x ?y - thing) (next ?c ?d - colour)
               (same ?x ?y - node) (touch ?x ?y - thing) (spare ?t - thing) (alarm))
  (:derived (touch ?x ?y - thing) (edge ?x ?y))
  (:derived (spare ?t - thing) (exists (?c - colour) (paint ?t ?c)))
  )" + axioms + R"(
  (:action repaint :parameters (?t - thing ?c ?d - colour)
    :precondition (and (paint ?t ?c) (next ?c ?d) (not (alarm))) :effect (and (not (paint ?t ?c)) (paint ?t ?d)))
  (:action wipe :parameters (?x ?y - thing ?c - colour)
    :precondition (and (touch ?x ?y) (paint ?x ?c)) :effect (not (paint ?x ?c)))))";
}

const char* const tint_case_names[] = { "NarrowerTypes", "Inequality", "RepeatedVariable", "ReadTwice", "OtherOrder", "OtherVariable" };

class PlanningSubstitutedAxioms : public ::testing::TestWithParam<const char*>
{
};

// Whether or not a predicate's axiom is substituted into the one that reads it,
// the atoms actions read agree with a derivation of all atoms in every state.
TEST_P(PlanningSubstitutedAxioms, AgreeWithAllAxioms)
{
    const auto domain = dremo::formalism::planning::PlanningDomain::from_text(tint_domain(GetParam()));
    const auto problem = dremo::formalism::planning::Problem::from_text(domain, R"((define (problem p) (:domain tint)
  (:objects n2 - node t1 t2 - thing red blue - colour)
  (:init (edge n2 n1) (edge t1 t2) (edge n1 t1) (edge n1 n1) (edge t1 t1) (next red blue) (next blue red)
         (paint n1 red) (paint n2 red) (paint t1 red) (paint t2 red))
  (:goal (paint t1 blue))))");
    expect_action_axioms_agree(problem);
}

INSTANTIATE_TEST_SUITE_P(
    TintAxioms,
    PlanningSubstitutedAxioms,
    ::testing::Values(
        // `same` holds of nodes only, though the things `alarm` pairs may be painted alike
        R"((:derived (same ?x ?y - node) (exists (?c - colour) (and (paint ?x ?c) (paint ?y ?c))))
           (:derived (alarm) (exists (?x ?y - thing) (and (touch ?x ?y) (same ?x ?y)))))",
        // the substituted body's equality, over variables the reader numbers otherwise
        R"((:derived (same ?x ?y - node) (exists (?c - colour) (and (paint ?x ?c) (paint ?y ?c) (not (= ?x n1)))))
           (:derived (alarm) (exists (?y ?x - thing) (and (touch ?x ?y) (same ?x ?y)))))",
        // one variable for both arguments
        R"((:derived (same ?x ?y - node) (exists (?c - colour) (and (paint ?x ?c) (paint ?y ?c))))
           (:derived (alarm) (exists (?x - thing) (and (touch ?x ?x) (same ?x ?x)))))",
        // read twice: kept as it is
        R"((:derived (same ?x ?y - node) (exists (?c - colour) (and (paint ?x ?c) (paint ?y ?c))))
           (:derived (alarm) (exists (?x ?y - thing) (and (touch ?x ?y) (same ?x ?y) (same ?y ?x)))))",
        // beside `touch` over other terms: kept as it is
        R"((:derived (same ?x ?y - node) (exists (?c - colour) (and (paint ?x ?c) (paint ?y ?c))))
           (:derived (alarm) (exists (?x ?y - thing) (and (touch ?y ?x) (same ?x ?y)))))",
        // in a reader with a variable of its own: kept as it is
        R"((:derived (same ?x ?y - node) (exists (?c - colour) (and (paint ?x ?c) (paint ?y ?c))))
           (:derived (alarm) (exists (?x ?y ?z - thing) (and (touch ?x ?y) (same ?x ?y) (touch ?z ?x)))))"),
    [](const auto& info) { return std::string(tint_case_names[info.index]); });

}
