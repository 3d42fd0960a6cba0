/*
 * Tests record access over planning tasks for both ground and lifted tags. A small inline domain
 * and problem are parsed into a Loaded bundle, task_of turns it into a task of either tag, and
 * text and texts render atoms as "(predicate object ...)" strings, so states, goals and facts are
 * compared by text rather than by index. Later tests walk whole state spaces of blocks-derived and
 * require ground and lifted exploration to reach the same sets of states. They also check that
 * lifted axiom evaluation gives the same atoms in any order of states, and that packed ground
 * states read back intact through truncation.
 */
#include "data_tasks.hpp"
#include "dremo/formalism/planning_domain.hpp"
#include "dremo/planning/tasks/record_access.hpp"
#include "dremo/planning/successors/successor_generator.hpp"
#include "dremo/planning/use_lock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace dremo::planning;
namespace df = dremo::formalism;
namespace dfp = dremo::formalism::planning;

namespace {

// A constant `base`, a static `road`, a derived `reachable` and a goal of every kind.
const char* domain_text = R"((define (domain trips)
  (:requirements :typing :negative-preconditions :derived-predicates)
  (:types place)
  (:constants base - place)
  (:predicates (at ?p - place) (visited ?p - place) (road ?a ?b - place) (closed ?p - place) (reachable ?p - place))
  (:derived (reachable ?p - place) (visited ?p))
  (:action go
    :parameters (?from ?to - place)
    :precondition (and (at ?from) (road ?from ?to))
    :effect (and (not (at ?from)) (at ?to) (visited ?to))))
)";

// The objects a and b plus the constant base make three objects. Only go(base, a) applies
// initially, since (road base a) is the only road from base. The goal holds one literal of each
// kind: positive fluent (at b), negative fluent (at a), positive static (road a b), negative
// static (closed a) and derived (reachable a).
const char* problem_text = R"((define (problem p) (:domain trips)
  (:objects a b - place)
  (:init (at base) (road base a) (road a b) (closed b))
  (:goal (and (at b) (not (at a)) (road a b) (not (closed a)) (reachable a))))
)";

// Members initialize in declaration order, and each one reads the one before it: the problem
// parses against the domain, and the lifted task takes the problem's repository and task index.
// Reordering the fields would read a member that is not yet built.
struct Loaded
{
    dfp::PlanningDomain domain = dfp::PlanningDomain::from_text(domain_text);
    dfp::Problem problem = dfp::Problem::from_text(domain, problem_text);
    std::shared_ptr<Task<LiftedTag>> lifted = std::make_shared<Task<LiftedTag>>(problem.repository, problem.task.get_index());
};

// With GroundTag every call grounds the shared lifted task afresh; with LiftedTag the same lifted
// task is returned.
template<typename Tag>
std::shared_ptr<Task<Tag>> task_of(const Loaded& loaded)
{
    if constexpr (std::is_same_v<Tag, GroundTag>)
        return ground(loaded.lifted);
    else
        return loaded.lifted;
}

// Looks up each argument's object record in the atom's repository. For example, road with
// arguments base and a gives "(road base a)".
template<df::IsPredicateKind P>
std::string text(const GroundAtomView<P>& atom)
{
    std::string result = "(" + get_predicate(atom).get_data().name;
    for (std::size_t i = 0; i < atom.get_data().objects.size(); ++i)
        result += " " + atom.get_repository().get(df::ObjectIndex { get_object(atom, i) }).name;
    return result + ")";
}

// Fact views are rendered through the atom they dereference, and anything else is taken to be an
// atom already. The dereference assumes each fact has an atom, which value zero does not.
template<typename Range>
std::vector<std::string> texts(const Range& range)
{
    std::vector<std::string> result;
    for (const auto element : range)
    {
        if constexpr (requires { element.get_atom(); })
            result.push_back(text(*element.get_atom()));
        else
            result.push_back(text(element));
    }
    return result;
}

template<typename Tag>
class PlanningRecordAccess : public testing::Test
{
};
using Tags = testing::Types<GroundTag, LiftedTag>;
// Each typed test runs once with GroundTag and once with LiftedTag.
TYPED_TEST_SUITE(PlanningRecordAccess, Tags);

}

TYPED_TEST(PlanningRecordAccess, StateAtomsAndFactsResolveToTheSameAtomsForBothTags)
{
    using Tag = TypeParam;
    Loaded loaded;
    auto task = task_of<Tag>(loaded);
    const UseLocks locks({ &task->get_use_mutex() });
    auto execution = std::make_shared<quon::ExecutionContext>();
    auto states = std::make_shared<StateRepository<Tag>>(0, task, std::make_shared<AxiomEvaluator<Tag>>(0, task, execution));
    SuccessorGenerator<Tag> generator(0, task, execution, states);

    const auto initial = generator.get_initial_node().get_state();
    // Counts the constant base together with the objects a and b.
    EXPECT_EQ(get_num_objects(initial), 3u);
    // Static atoms come in the order of the init section. No derived atom holds yet because
    // nothing is visited.
    EXPECT_EQ(texts(get_state_static_atoms(initial)), (std::vector<std::string> { "(road base a)", "(road a b)", "(closed b)" }));
    EXPECT_EQ(texts(get_state_fluent_facts(initial)), (std::vector<std::string> { "(at base)" }));
    EXPECT_TRUE(texts(get_state_derived_atoms(initial)).empty());

    const auto successors = generator.get_labeled_successor_nodes(generator.get_initial_node());
    // Only go(base, a) is applicable, so there is exactly one successor.
    ASSERT_EQ(successors.size(), 1u);
    const auto next = successors[0].get_node().get_state();
    auto fluent = texts(get_state_fluent_facts(next));
    // The order of fluent facts is not fixed, so they are sorted before comparing.
    std::sort(fluent.begin(), fluent.end());
    EXPECT_EQ(fluent, (std::vector<std::string> { "(at a)", "(visited a)" }));
    // Visiting a makes (reachable a) true through the axiom.
    EXPECT_EQ(texts(get_state_derived_atoms(next)), (std::vector<std::string> { "(reachable a)" }));
    // Each true fluent fact carries value 1.
    for (const auto fact : get_state_fluent_facts(next))
        EXPECT_EQ(fact.get_value(), 1u);

    // Views of one record compare equal whichever repository of the chain they come from.
    const auto base = quon::formalism::make_view(*loaded.domain.find_constant("base"), loaded.problem.get_repository());
    EXPECT_EQ(base, quon::formalism::make_view(*loaded.domain.find_constant("base"), loaded.domain.get_repository()));
    // A view built against the problem's repository resolves to the domain's repository, which is
    // where the constant is stored.
    EXPECT_EQ(&base.get_repository(), &loaded.domain.get_repository());
}

TYPED_TEST(PlanningRecordAccess, GoalListsHoldEveryKindOfLiteral)
{
    using Tag = TypeParam;
    Loaded loaded;
    auto task = task_of<Tag>(loaded);
    const auto goal = get_goal(*task);

    // The static goal literals are (road a b) and (not (closed a)). Their order is not fixed, so
    // they are compared as a set of text and polarity pairs.
    const auto statics = get_static_literals(goal);
    ASSERT_EQ(statics.size(), 2u);
    std::set<std::pair<std::string, bool>> static_texts;
    for (const auto& literal : statics)
        static_texts.emplace(text(get_atom(literal)), get_polarity(literal));
    EXPECT_EQ(static_texts, (std::set<std::pair<std::string, bool>> { { "(road a b)", true }, { "(closed a)", false } }));

    const auto derived = get_derived_literals(goal);
    ASSERT_EQ(derived.size(), 1u);
    EXPECT_EQ(text(get_atom(derived[0])), "(reachable a)");
    EXPECT_TRUE(get_polarity(derived[0]));

    EXPECT_TRUE(all_static_literals_hold(goal, task->get_static_atoms()));
    // Setting the atom of the negative static literal, (closed a), makes that literal false.
    DynamicBitset closed_a = task->get_static_atoms();
    for (const auto& literal : statics)
        if (!get_polarity(literal))
            closed_a.set(get_atom(literal).get_index().value);
    EXPECT_FALSE(all_static_literals_hold(goal, closed_a));
    EXPECT_FALSE(all_static_literals_hold(goal, DynamicBitset {}));  // (road a b) lies beyond an empty set

    // List 1 holds the positive fluent goal and list 2 the negated one.
    EXPECT_EQ(texts(get_fact_list_1<Tag>(goal)), (std::vector<std::string> { "(at b)" }));
    EXPECT_EQ(texts(get_fact_list_2<Tag>(goal)), (std::vector<std::string> { "(at a)" }));
}

TEST(PlanningRecordAccessErrors, ValueZeroHasNoAtomAndBadPositionsThrow)
{
    Loaded loaded;
    auto task = ground(loaded.lifted);
    const auto& repository = *task->get_repository();
    // Value 0 of an FDR variable stands for no atom. Value 2 throws only when resolved, while
    // variable 999 already throws when the view is made, for either tag.
    const auto none = make_fact_view<GroundTag>(FDRFactData { df::FDRVariableIndex { 0 }, 0 }, repository);
    EXPECT_FALSE(none.get_atom().has_value());
    const auto beyond = make_fact_view<GroundTag>(FDRFactData { df::FDRVariableIndex { 0 }, 2 }, repository);
    EXPECT_THROW(beyond.get_atom(), std::out_of_range);
    EXPECT_THROW(make_fact_view<GroundTag>(FDRFactData { df::FDRVariableIndex { 999 }, 1 }, repository), std::out_of_range);
    EXPECT_THROW(make_fact_view<LiftedTag>(FDRFactData { df::FDRVariableIndex { 999 }, 1 }, repository), std::out_of_range);

    const auto goal_facts = get_fact_list_1<GroundTag>(get_goal(*task));
    ASSERT_EQ(goal_facts.size(), 1u);
    const auto atom = *goal_facts[0].get_atom();
    // The single positive fluent goal (at b) has one argument, with object index 2, so asking for
    // a second position throws.
    EXPECT_EQ(get_object(atom, 0), 2u);
    EXPECT_THROW(get_object(atom, 1), std::out_of_range);
    EXPECT_THROW(quon::formalism::make_view(df::ObjectIndex { 99 }, repository), std::out_of_range);
}

namespace {

/// For every reachable state: its fluent facts and derived atoms as text, read through record access.
template<typename Tag>
std::set<std::pair<std::vector<std::string>, std::vector<std::string>>> state_space_texts(std::shared_ptr<Task<Tag>> task)
{
    // Explores depth-first with a stack. States are keyed by index, and the initial state is taken
    // as index 0. The result is a set of pairs of sorted texts, so it does not depend on how
    // either tag numbers atoms or states, or on the order they are reached.
    const UseLocks locks({ &task->get_use_mutex() });
    auto execution = std::make_shared<quon::ExecutionContext>();
    auto states = std::make_shared<StateRepository<Tag>>(0, task, std::make_shared<AxiomEvaluator<Tag>>(0, task, execution));
    SuccessorGenerator<Tag> generator(0, task, execution, states);
    std::vector<Node<Tag>> open { generator.get_initial_node() };
    std::set<std::uint32_t> seen { 0 };
    std::set<std::pair<std::vector<std::string>, std::vector<std::string>>> result;
    while (!open.empty())
    {
        const auto node = open.back();
        open.pop_back();
        auto fluent = texts(get_state_fluent_facts(node.get_state()));
        std::sort(fluent.begin(), fluent.end());
        // Ranges hold what they iterate over: the state view may go first.
        auto derived_range = get_state_derived_atoms(StateView<Tag>(node.get_state()));
        auto derived = texts(derived_range);
        std::sort(derived.begin(), derived.end());
        result.emplace(fluent, derived);
        for (const auto& successor : generator.get_labeled_successor_nodes(node))
            if (seen.insert(successor.get_node().get_state().get_index().value).second)
                open.push_back(successor.get_node());
    }
    return result;
}

}

struct StateSpaceCase
{
    const char* problem;
    // When true, a ground task is built and explored from the same formalism repository before the
    // lifted task registers any atom.
    bool ground_first;
};

class PlanningRecordAccessStateSpace : public ::testing::TestWithParam<StateSpaceCase>
{
};

// A lifted task registers atoms as it reaches them; when its problem was ground first, the
// formalism repository already numbered every atom, so the lifted numbers come with gaps
// that later atoms fill.
TEST_P(PlanningRecordAccessStateSpace, GroundAndLiftedStatesHoldTheSameAtoms)
{
    const std::string dir = std::string(RORAVOZ_DATA_DIR) + "/blocks-derived/";
    const auto domain = dfp::PlanningDomain::from_file(dir + "domain.pddl");
    const auto problem = dfp::Problem::from_file(domain, dir + GetParam().problem);
    auto lifted = std::make_shared<Task<LiftedTag>>(problem.repository, problem.task.get_index());
    std::set<std::pair<std::vector<std::string>, std::vector<std::string>>> lifted_texts, ground_texts;
    if (GetParam().ground_first)
    {
        // A separate lifted task is grounded here, so the one in lifted has registered nothing
        // before its own exploration.
        ground_texts = state_space_texts(ground(std::make_shared<Task<LiftedTag>>(problem.repository, problem.task.get_index())));
        lifted_texts = state_space_texts(lifted);
    }
    else
    {
        lifted_texts = state_space_texts(lifted);
        ground_texts = state_space_texts(ground(lifted));
    }
    // Requires a nontrivial state space, and at least one state with a derived atom, so the
    // comparison covers axioms.
    EXPECT_GT(lifted_texts.size(), 5u);
    EXPECT_EQ(lifted_texts, ground_texts);
    EXPECT_TRUE(std::any_of(lifted_texts.begin(), lifted_texts.end(), [](const auto& state) { return !state.second.empty(); }));
}

INSTANTIATE_TEST_SUITE_P(BlocksDerived,
                         PlanningRecordAccessStateSpace,
                         ::testing::Values(StateSpaceCase { "p01.pddl", false },
                                           StateSpaceCase { "p01.pddl", true },
                                           StateSpaceCase { "p02.pddl", true },
                                           StateSpaceCase { "p03.pddl", true }));

// Lifted axiom evaluation reuses work from the state it evaluated before (strata
// whose inputs did not change, results remembered by the atoms the axioms read):
// any order of states must give the atoms evaluated in breadth-first order.
class PlanningLiftedAxiomOrder : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PlanningLiftedAxiomOrder, DerivedAtomsDoNotDependOnTheOrderOfStates)
{
    const std::string name = GetParam();
    auto task = load_data_task(name);
    const UseLocks locks({ &task->get_use_mutex() });
    auto execution = std::make_shared<quon::ExecutionContext>();
    auto states = std::make_shared<StateRepository<LiftedTag>>(0, task, std::make_shared<AxiomEvaluator<LiftedTag>>(0, task, execution));
    SuccessorGenerator<LiftedTag> generator(0, task, execution, states);
    std::vector<Transition> transitions;
    // Creates the initial state. The loop then runs until expansions stop adding states, because
    // size grows while it iterates.
    states->get_initial_state_index();
    for (std::uint32_t s = 0; s < states->size(); ++s)
        generator.expand(s, transitions);
    ASSERT_GT(states->size(), 20u);

    // The order is first every state from last to first, then 3n random indices drawn from seed 7.
    // This makes states repeat and jump, so any reuse of the previous state's work is exercised.
    std::vector<std::uint32_t> order(states->size());
    for (std::uint32_t s = 0; s < order.size(); ++s)
        order[s] = order.size() - 1 - s;
    std::mt19937 random(7);
    for (int i = 0; i < 3 * int(states->size()); ++i)
        order.push_back(std::uniform_int_distribution<std::uint32_t>(0, states->size() - 1)(random));

    // Drops trailing zero words, since the two bitsets may differ in length. For example, {5, 0,
    // 0} and {5} compare equal.
    auto trimmed = [](std::vector<std::uint64_t> blocks) {
        while (!blocks.empty() && blocks.back() == 0)
            blocks.pop_back();
        return blocks;
    };
    // A second evaluator, separate from the repository's, recomputes each state's atoms. The
    // result is compared with those the repository stored in breadth-first order.
    AxiomEvaluator<LiftedTag> evaluator(1, task, execution);
    DynamicBitset derived;
    DerivedAtomsBuffer buffer;
    std::size_t num_with_derived = 0;
    for (const auto s : order)
    {
        const auto fluent = states->get_fluent_blocks(s, buffer);
        evaluator.evaluate(fluent, derived);
        const auto stored = states->get_derived_blocks(s, buffer);
        EXPECT_EQ(trimmed(derived.blocks()), trimmed(std::vector<std::uint64_t>(stored.begin(), stored.end()))) << "state " << s;
        num_with_derived += derived.none() ? 0 : 1;
    }
    EXPECT_GT(num_with_derived, 0u);
}

INSTANTIATE_TEST_SUITE_P(Domains,
                         PlanningLiftedAxiomOrder,
                         ::testing::Values("blocks-derived/p03", "lights/p02"),
                         [](const auto& info) { return std::string(info.param).substr(0, std::string(info.param).find('/')) == "lights" ? "lights" : "blocks_derived"; });

// Ground states are stored packed in bytes, each written as whole words that spill into
// the next state's bytes: states of every width read back as stored, and forgetting
// states and storing others in their place leaves the kept ones intact.
class PlanningGroundStateStorage : public ::testing::TestWithParam<const char*>
{
};

TEST_P(PlanningGroundStateStorage, StatesReadBackAsStoredThroughTruncation)
{
    const std::string name = GetParam();
    auto task = ground(load_data_task(name));
    auto execution = std::make_shared<quon::ExecutionContext>();
    auto states = std::make_shared<StateRepository<GroundTag>>(0, task, std::make_shared<AxiomEvaluator<GroundTag>>(0, task, execution));
    const auto num_variables = task->get_num_variables();
    // The number of 64-bit words needed for one bit per variable.
    const auto width = DynamicBitset::num_blocks_for(num_variables);

    std::mt19937_64 random(5);
    // Sets each variable's bit with a chance of about one in three. Bits past num_variables stay
    // zero, so the blocks match the width the repository stores.
    auto random_state = [&] {
        std::vector<std::uint64_t> blocks(width, 0);
        for (std::uint32_t v = 0; v < num_variables; ++v)
            if (random() % 3 == 0)
                blocks[v / 64] |= std::uint64_t(1) << (v % 64);
        return blocks;
    };
    std::vector<std::vector<std::uint64_t>> stored;
    auto check_all = [&] {
        DerivedAtomsBuffer buffer;
        for (std::uint32_t s = 0; s < stored.size(); ++s)
        {
            const auto blocks = states->get_fluent_blocks(s, buffer);
            ASSERT_EQ(std::vector<std::uint64_t>(blocks.begin(), blocks.end()), stored[s]) << "state " << s;
            // Storing the same blocks again must find the existing index and report nothing
            // created.
            ASSERT_EQ(states->get_or_create_state(stored[s]), std::make_pair(s, false));
        }
    };
    for (int round = 0; round < 4; ++round)
    {
        // Random states repeat, and a repeat is not created, so a created state must take the next
        // index, stored.size().
        for (int i = 0; i < 3000; ++i)
        {
            auto blocks = random_state();
            const auto [index, created] = states->get_or_create_state(blocks);
            if (created)
            {
                ASSERT_EQ(index, stored.size());
                stored.push_back(std::move(blocks));
            }
        }
        check_all();
        // Keeps the first third. The next round stores new states in the freed indices, and
        // check_all confirms the kept ones still read back and are found again.
        const auto keep = static_cast<std::uint32_t>(stored.size() / 3);
        states->truncate(keep);
        stored.resize(keep);
        check_all();
    }
}

INSTANTIATE_TEST_SUITE_P(Widths,
                         PlanningGroundStateStorage,
                         ::testing::Values("ferry/p03", "miconic/bench-8", "blocks4/bench-8", "pieces/bench-1"),
                         [](const auto& info) {
                             auto name = std::string(info.param);
                             // Turns, for example, "ferry/p03" into "ferry_p03", since test names
                             // may not contain '/' or '-'.
                             std::replace_if(name.begin(), name.end(), [](char c) { return c == '/' || c == '-'; }, '_');
                             return name;
                         });
