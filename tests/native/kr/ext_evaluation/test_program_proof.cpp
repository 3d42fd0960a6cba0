// The prove and find procedures of module programs on the 4-operator blocks problems.

#include "fixture.hpp"
#include "velka/kr/ps/ext/execution/program_proof.hpp"
#include "velka/kr/ps/ext/parser.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace ext_evaluation_test {
namespace {

// Runs the prove and find procedures of module programs on blocks problems, once with the ground
// tag and once with the lifted one. Each test builds a Blocks fixture, which loads a task, holds
// its use lock and wraps the task in a search context. It then takes the predefined program or
// parses one from text, and hands both to prove_module_program or find_module_program, directly or
// through run_procedure. The results are checked by status, open states, dead-end transitions,
// cycle, plan, final state and the proof graph with its DOT text. A found run is replayed step by
// step, while a proof gives no plan.
const std::string blocks_dir = std::string(RORAVOZ_DATA_DIR) + "/blocks4/";

// Picks the ground or the lifted task of a Task by the tag at compile time. The branch that is not
// taken is discarded, so each instantiation returns only the pointer type that matches its
// declared return type.
template<typename Tag>
std::shared_ptr<dp::Task<Tag>> task_of(Task& task)
{
    if constexpr (std::is_same_v<Tag, dp::GroundTag>)
        return task.ground.task;
    else
        return task.lifted.task;
}

/// One blocks problem with the predefined program (or another one over its domain).
template<typename Tag>
struct Blocks
{
    // Declared first because members are initialised in declaration order, and the lock, the next
    // member, the repository and the search context all read the task in their initialisers.
    std::unique_ptr<Task> task;
    /// The task's family, held while the test uses it.
    dp::UseLocks locks { { &task_of<Tag>(*task)->get_use_mutex() } };
    ExtEvaluator e;
    ext::RepositoryFactory factory;
    // Built in the constructor by factory from e.constructors, so factory, declared just above,
    // already exists when this is made.
    ext::RepositoryPtr repository;
    // Shared, because both procedures take the context as a shared pointer.
    // MissingContextIsRefused resets it to null to test the refusal.
    std::shared_ptr<velka::datasets::TaskSearchContext<Tag>> search_context;

    // Loads domain.pddl and the named problem file from blocks_dir, then delegates to the
    // constructor that takes a ready task.
    explicit Blocks(const std::string& problem) : Blocks(Task::from_files(blocks_dir + "domain.pddl", blocks_dir + problem)) {}

    // Also used for tasks built from PDDL text, as in GoalAtTheStartNeedsNoStep.
    explicit Blocks(std::unique_ptr<Task> task_) :
        task(std::move(task_)),
        e(task->domain),
        repository(factory.create(e.constructors)),
        search_context(std::make_shared<velka::datasets::TaskSearchContext<Tag>>(task_of<Tag>(*task), std::make_shared<quon::ExecutionContext>()))
    {
    }

    ext::ModuleProgramView predefined() { return ext::dl::ModuleFactory::create_quista_et_al_icaps2024_program(task->domain, *repository); }

    // Parses against the task's domain into this fixture's repository, the same one the predefined
    // program is built into.
    ext::ModuleProgramView parse(const std::string& description) { return ext::dl::parse_module_program(description, task->domain, *repository); }
};

/// The predefined program with the blocks module's call of "tower" removed: once nothing is
/// misplaced, the entry module has no rule left.
std::string program_without_tower_call()
{
    // Edits the text of the blocks module description: it cuts the whole transition from m0 to m2
    // whose rule calls "tower", from its opening parenthesis to its closing ones.
    auto blocks = ext::dl::ModuleFactory::create_blocks_quista_et_al_icaps2024_description();
    const auto start = blocks.find(R"(("m0" "m2")");
    const auto end = blocks.find("(:callee \"tower\")");
    // EXPECT rather than ASSERT, because the ASSERT macros can only be used in functions that
    // return void.
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    // The transition ends with the two closing parentheses after its arguments.
    const auto close = blocks.find(")\n        )\n", end);
    // The erased length is close plus the size of the closing text minus start, so the closing
    // parentheses go too and the remaining text stays balanced.
    blocks.erase(start, close + std::string(")\n        )\n").size() - start);
    auto descriptions = ext::dl::ModuleFactory::create_quista_et_al_icaps2024_descriptions();
    // The blocks module is the last description, so it is swapped for the edited one and the other
    // modules stay unchanged.
    descriptions.back() = blocks;
    // All descriptions are wrapped in one program form whose entry module is "blocks".
    std::string program = "(program (:entry \"blocks\")\n";
    for (const auto& d : descriptions)
        program += d;
    return program + ")";
}

template<typename Tag>
ext::ModuleProgramSearchOptions<Tag> default_options()
{
    // Options shared by the tests. Only max_arity is changed from its default, to 2.
    ext::ModuleProgramSearchOptions<Tag> options;
    options.max_arity = 2;
    return options;
}

/// Proves the program, or follows its one execution.
template<typename Tag>
ext::ModuleProgramProofResults<Tag>
run_procedure(bool prove, Blocks<Tag>& blocks, const ext::ModuleProgramView& program, const ext::ModuleProgramSearchOptions<Tag>& options = default_options<Tag>())
{
    // The same options and search context go to either procedure, so one loop can check both on
    // the same program.
    return prove ? ext::prove_module_program(blocks.search_context, program, options) : ext::find_module_program(blocks.search_context, program, options);
}

template<typename Tag>
class ProgramProof : public ::testing::Test
{
};
using Tags = ::testing::Types<dp::GroundTag, dp::LiftedTag>;
// Every TYPED_TEST below runs twice, once with dp::GroundTag and once with dp::LiftedTag.
TYPED_TEST_SUITE(ProgramProof, Tags);

TYPED_TEST(ProgramProof, PredefinedBlocksProgramProvesAndFindsAPlanThatReachesTheGoal)
{
    using Tag = TypeParam;
    // The fixture grounds each problem before the lifted task registers its atoms, so the
    // lifted atom numbers come with gaps that later atoms fill.
    for (const char* problem : { "p01.pddl", "p02.pddl", "p03.pddl", "p04.pddl" })
    {
        // Labels any failure in this iteration with the problem file name.
        SCOPED_TRACE(problem);
        Blocks<Tag> blocks(problem);
        const auto program = blocks.predefined();
        const auto proof = ext::prove_module_program(blocks.search_context, program, default_options<Tag>());
        // On failure it prints the open-state count, the cycle and the whole graph as DOT text for
        // diagnosis.
        EXPECT_EQ(proof.status, ext::ModuleProgramProofStatus::SUCCESS)
            << "open states " << proof.open_states.size() << ", cycle " << fmt::format("{}", fmt::join(proof.cycle, " ")) << "\n"
            << fmt::format("{}", *proof.graph);
        EXPECT_TRUE(proof.open_states.empty());
        EXPECT_TRUE(proof.cycle.empty());
        // Proving gives a verdict without a plan. Only finding yields one.
        EXPECT_FALSE(proof.plan);
        ASSERT_GT(proof.graph->get_num_vertices(), 0u);
        // Vertex 0 is where the proof graph starts: the initial execution state.
        EXPECT_TRUE(proof.graph->get_vertex_property(0).is_initial);

        const auto found = ext::find_module_program(blocks.search_context, program, default_options<Tag>());
        ASSERT_EQ(found.status, ext::ModuleProgramProofStatus::SUCCESS);
        ASSERT_TRUE(found.plan && found.final_state);
        // Replay: each step is a successor of the state before it, and the last is a goal.
        auto& generator = *blocks.search_context->successor_generator;
        auto node = generator.get_initial_node();
        for (const auto& step : found.plan->get_labeled_succ_nodes())
        {
            bool is_successor = false;
            for (const auto& successor : generator.get_labeled_successor_nodes(node))
                is_successor = is_successor || successor.get_node().get_state().get_index() == step.get_node().get_state().get_index();
            ASSERT_TRUE(is_successor);
            node = step.get_node();
        }
        // The replayed end state must be the state the procedure reports as final.
        EXPECT_EQ(node.get_state().get_index(), found.final_state->get_index());
        dp::ConjunctiveGoalStrategy<Tag> goal(blocks.search_context->task);
        // The goal is tested between the initial state and the reached one, as the strategy's
        // dynamic goal test takes both.
        EXPECT_TRUE(goal.test_dynamic_goal(generator.get_initial_node().get_state(), node.get_state()));
    }
}

// Without the tower call the entry module has no rule once nothing is misplaced, so executions
// reach states where the program cannot go on.
TYPED_TEST(ProgramProof, ProgramWithoutTheTowerCallFails)
{
    using Tag = TypeParam;
    Blocks<Tag> blocks("p01.pddl");
    const auto program = blocks.parse(program_without_tower_call());
    const auto proof = ext::prove_module_program(blocks.search_context, program, default_options<Tag>());
    EXPECT_EQ(proof.status, ext::ModuleProgramProofStatus::FAILURE);
    EXPECT_FALSE(proof.open_states.empty());
    // Each open state is matched by one dead-end transition, so the two lists have the same
    // length.
    EXPECT_EQ(proof.open_states.size(), proof.deadend_transitions.size());

    const auto found = ext::find_module_program(blocks.search_context, program, default_options<Tag>());
    EXPECT_EQ(found.status, ext::ModuleProgramProofStatus::FAILURE);
    EXPECT_FALSE(found.plan);
    // A failed find stops either at an open state or on a cycle, so at least one of the two is
    // reported.
    EXPECT_FALSE(found.open_states.empty() && found.cycle.empty());
}

/// A one-module program whose entry module ends at once, on a problem whose goal holds
/// initially or not.
std::string idle_program()
{
    // The module has no transitions, so its entry memory state m0 offers no rule in any state.
    return R"((program (:entry "idle")
    (module "idle" (:arguments) (:registers) (:entry "m0") (:memory "m0") (:features) (:transitions))))";
}

TYPED_TEST(ProgramProof, ImmediateDeadEndIsASelfLoopOnTheInitialVertex)
{
    using Tag = TypeParam;
    Blocks<Tag> blocks("p01.pddl");
    const auto program = blocks.parse(idle_program());
    for (const bool prove : { true, false })
    {
        // Both procedures must give the same one-vertex graph when the start itself is a dead end.
        const auto results = run_procedure(prove, blocks, program);
        EXPECT_EQ(results.status, ext::ModuleProgramProofStatus::FAILURE);
        ASSERT_EQ(results.graph->get_num_vertices(), 1u);
        ASSERT_EQ(results.graph->get_num_edges(), 1u);
        // The dead end is recorded as edge 0, a self-loop on vertex 0. That loop is also what the
        // cycle [0, 0] lists, and vertex 0 is the single open state.
        EXPECT_EQ(results.deadend_transitions, std::vector<std::uint32_t>({ 0 }));
        EXPECT_EQ(results.open_states, std::vector<std::uint32_t>({ 0 }));
        EXPECT_EQ(results.cycle, std::vector<std::uint32_t>({ 0, 0 }));
        const auto& label = results.graph->get_vertex_property(0);
        EXPECT_TRUE(label.is_initial && label.is_alive && !label.is_unsolvable);
        // The module index is read from the vertex label, because it comes from the repository,
        // while every other part of the DOT text is fixed.
        EXPECT_EQ(fmt::format("{}", *results.graph),
                  "digraph G {\n  rankdir=LR;\n  v0 [label=\"state=0 module=" + std::to_string(label.module_.get_index().value)
                      + " initial=true goal=false alive=true unsolvable=false\"];\n  v0 -> v0 [label=\"rule=<none>\"];\n}\n");
    }
}

TYPED_TEST(ProgramProof, GoalAtTheStartNeedsNoStep)
{
    using Tag = TypeParam;
    std::ifstream domain_file(blocks_dir + "domain.pddl");
    // Reads the whole domain file into a string, so the task can be built from text together with
    // a hand-written problem.
    const std::string domain((std::istreambuf_iterator<char>(domain_file)), std::istreambuf_iterator<char>());
    // The initial state already has a on b, which is the whole goal, so no step is needed.
    const std::string problem = R"((define (problem done) (:domain blocks4) (:objects a b) (:init (clear a) (on a b) (ontable b) (handempty)) (:goal (on a b))))";
    Blocks<Tag> blocks(Task::from_texts(domain, problem));
    const auto program = blocks.parse(idle_program());
    for (const bool prove : { true, false })
    {
        const auto results = run_procedure(prove, blocks, program);
        EXPECT_EQ(results.status, ext::ModuleProgramProofStatus::SUCCESS);
        ASSERT_EQ(results.graph->get_num_vertices(), 1u);
        EXPECT_EQ(results.graph->get_num_edges(), 0u);
        EXPECT_TRUE(results.graph->get_vertex_property(0).is_goal);
        EXPECT_EQ(results.graph->get_vertex_property(0).goal_distance, 0.0);
        EXPECT_TRUE(results.cycle.empty());
        // Only finding yields a plan: its length is 0 and its final state is the initial state.
        EXPECT_EQ(bool(results.plan), !prove);
        if (!prove)
        {
            EXPECT_EQ(results.plan->get_length(), 0u);
            EXPECT_EQ(results.final_state->get_index(), blocks.search_context->successor_generator->get_initial_node().get_state().get_index());
        }
    }
}

/// Unstacks c from b while the hand is empty and stacks what it holds on the first clear
/// block otherwise: c goes back onto b, and the execution is where it started.
std::string back_and_forth_program()
{
    // b_0 holds when the holding concept is non-empty. With an empty hand the first rule unstacks
    // a clear block from any block. With a block held the second stacks it on a clear block, so
    // from the tower the execution alternates between two states.
    return R"((program (:entry "shuffle")
    (module "shuffle" (:arguments) (:registers) (:entry "m0") (:memory "m0")
        (:features (boolean b_0 "held" "a block is held" (b_nonempty (c_atomic_state "holding"))))
        (:transitions
            ("m0" "m0"
                (do (:conditions (negative b_0)) (:action "unstack") (:arguments (c_atomic_state "clear") (c_top)))
                (do (:conditions (positive b_0)) (:action "stack") (:arguments (c_top) (c_top))))))))";
}

TYPED_TEST(ProgramProof, ExecutionThatComesBackToWhereItStartedIsACycle)
{
    using Tag = TypeParam;
    Blocks<Tag> blocks("p01.pddl");
    const auto program = blocks.parse(back_and_forth_program());

    // Following it meets the initial vertex again from the second one: the revisit [0, 1, 0].
    const auto found = ext::find_module_program(blocks.search_context, program, default_options<Tag>());
    EXPECT_EQ(found.status, ext::ModuleProgramProofStatus::FAILURE);
    // The revisit is given as the vertex path [0, 1, 0]. No open state is reported, because every
    // state had an applicable rule.
    EXPECT_EQ(found.cycle, std::vector<std::uint32_t>({ 0, 1, 0 }));
    EXPECT_FALSE(found.plan);
    EXPECT_TRUE(found.open_states.empty());
    ASSERT_EQ(found.graph->get_num_vertices(), 2u);
    ASSERT_EQ(found.graph->get_num_edges(), 2u);
    const auto& unstacked = found.graph->get_vertex_property(1);
    // Reads the index of the rule that produced the given edge, so the DOT text can be checked
    // without fixing repository indices.
    const auto rule_of = [&](std::uint32_t edge) { return found.graph->get_edge_property(edge).rule->get_index().value; };
    EXPECT_EQ(fmt::format("{}", *found.graph),
              fmt::format("digraph G {{\n  rankdir=LR;\n"
                          "  v0 [label=\"state=0 module={0} initial=true goal=false alive=true unsolvable=false\"];\n"
                          "  v1 [label=\"state={1} module={0} initial=false goal=false alive=true unsolvable=false\"];\n"
                          "  v0 -> v1 [label=\"rule={2}\"];\n"
                          "  v1 -> v0 [label=\"rule={3}\"];\n}}\n",
                          unstacked.module_.get_index().value,
                          unstacked.state.get_index().value,
                          rule_of(0),
                          rule_of(1)));
    // The two edges come from different rules: unstack out of the initial state and stack back
    // into it.
    EXPECT_NE(rule_of(0), rule_of(1));
    ASSERT_TRUE(found.graph->get_edge_property(0).state_transition);
    // A single do step costs 1.
    EXPECT_EQ(found.graph->get_edge_property(0).state_transition->cost, 1.0);

    // Proving it explores the same two execution states; no dead end, but the cycle fails it.
    const auto proof = ext::prove_module_program(blocks.search_context, program, default_options<Tag>());
    // The proof fails on the same cycle, even though no state is open.
    EXPECT_EQ(proof.status, ext::ModuleProgramProofStatus::FAILURE);
    EXPECT_TRUE(proof.open_states.empty());
    EXPECT_EQ(proof.graph->get_num_vertices(), 2u);
    EXPECT_EQ(proof.cycle, std::vector<std::uint32_t>({ 0, 1, 0 }));
}

TYPED_TEST(ProgramProof, EvaluationErrorsInTheSubSearchGoalTestReachTheCaller)
{
    using Tag = TypeParam;
    Blocks<Tag> blocks("p01.pddl");
    // The entry module reads an argument that the root execution state does not bind; its
    // rule is tested only on the states the sub-search reaches.
    const auto program = blocks.parse(R"((program (:entry "reads")
    (module "reads" (:arguments (concept "x" 0)) (:registers) (:entry "m0") (:memory "m0" "m1")
        (:features (concept c_0 "x" "the argument" (c_argument 0)))
        (:transitions ("m0" "m1" (sketch (:conditions) (:effects (increases c_0))))))))");
    // The workspace is built directly to reach the root context that the procedures would start
    // from.
    ext::ModuleProgramSearchWorkspace<Tag> workspace(*blocks.search_context, program);
    ext::detail::ModuleProgramTransitionGoalStrategy<Tag> goal(workspace.root_context);
    const auto start = workspace.initial_node.get_state();
    const auto successors = blocks.search_context->successor_generator->get_labeled_successor_nodes(workspace.initial_node);
    ASSERT_FALSE(successors.empty());
    // The goal test compares the start with itself and returns false without evaluating, so
    // nothing is thrown here.
    EXPECT_FALSE(goal.test_dynamic_goal(start, start)) << "the start itself is never tested";
    // On a real successor the effect is evaluated and the unbound argument raises
    // std::out_of_range.
    EXPECT_THROW(goal.test_dynamic_goal(start, successors[0].get_node().get_state()), std::out_of_range);

    ext::IteratedWidthSketchSubSearch<Tag> sub_search(blocks.search_context->task, blocks.search_context->successor_generator, default_options<Tag>());
    // The error passes through the iterated-width sub-search unchanged, and through both
    // procedures below.
    EXPECT_THROW(sub_search.search(workspace.root_context), std::out_of_range);
    for (const bool prove : { true, false })
        EXPECT_THROW(run_procedure(prove, blocks, program), std::out_of_range);
    // The search context is still usable.
    const auto proof = ext::prove_module_program(blocks.search_context, blocks.predefined(), default_options<Tag>());
    EXPECT_EQ(proof.status, ext::ModuleProgramProofStatus::SUCCESS);
}

TYPED_TEST(ProgramProof, LimitsOfTheSubSearchesStopTheProcedureWithItsGraph)
{
    using Tag = TypeParam;
    Blocks<Tag> blocks("p02.pddl");
    const auto program = blocks.predefined();
    auto out_of_states = default_options<Tag>();
    // A limit of one state stops the first iterated-width sub-search as soon as it starts.
    out_of_states.iw_options.max_num_states = 1;
    auto out_of_time = default_options<Tag>();
    // A zero time budget stops the first sub-search at once.
    out_of_time.iw_options.max_time = std::chrono::nanoseconds(0);
    // Each pair couples options with the procedure status they must cause: a state limit gives
    // OUT_OF_STATES and a time limit gives OUT_OF_TIME.
    for (const auto& [options, expected] : { std::pair { out_of_states, ext::ModuleProgramProofStatus::OUT_OF_STATES },
                                             std::pair { out_of_time, ext::ModuleProgramProofStatus::OUT_OF_TIME } })
    {
        for (const bool prove : { true, false })
        {
            const auto results = run_procedure(prove, blocks, program, options);
            EXPECT_EQ(results.status, expected);
            ASSERT_TRUE(results.graph);
            // The loads and the call into on_table came before the first sub-search.
            EXPECT_GE(results.graph->get_num_vertices(), 3u);
            EXPECT_TRUE(results.graph->get_vertex_property(0).is_initial);
            EXPECT_FALSE(results.plan);
        }
    }
}

TYPED_TEST(ProgramProof, MissingContextIsRefused)
{
    using Tag = TypeParam;
    Blocks<Tag> blocks("p01.pddl");
    const auto program = blocks.predefined();
    for (const bool prove : { true, false })
    {
        // Reset on each pass. In the second pass it is already null, so each procedure is checked
        // on its own.
        blocks.search_context = nullptr;
        try
        {
            run_procedure(prove, blocks, program);
            // ADD_FAILURE, not FAIL, so the loop goes on and the other procedure is still tested.
            ADD_FAILURE() << "no exception";
        }
        catch (const std::invalid_argument& e)
        {
            EXPECT_STREQ(e.what(), "The task search context is missing.");
        }
    }
}

TEST(ProgramProofGraph, DotTextOfAnEmptyGraph)
{
    // A default-built graph prints only the header and the rankdir line, with no vertices or
    // edges.
    EXPECT_EQ(fmt::format("{}", ext::ModuleProgramProofGraph<dp::GroundTag>()), "digraph G {\n  rankdir=LR;\n}\n");
}

}
}
