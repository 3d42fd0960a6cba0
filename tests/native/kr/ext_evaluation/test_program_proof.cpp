// The prove and find procedures of module programs on the 4-operator blocks problems.

#include "fixture.hpp"
#include "velka/kr/ps/ext/execution/program_proof.hpp"
#include "velka/kr/ps/ext/parser.hpp"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace ext_evaluation_test {
namespace {

const std::string blocks_dir = std::string(RORAVOZ_DATA_DIR) + "/blocks4/";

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
    std::unique_ptr<Task> task;
    ExtEvaluator e;
    ext::RepositoryFactory factory;
    ext::RepositoryPtr repository;
    std::shared_ptr<velka::datasets::TaskSearchContext<Tag>> search_context;

    explicit Blocks(const std::string& problem) : Blocks(Task::from_files(blocks_dir + "domain.pddl", blocks_dir + problem)) {}

    explicit Blocks(std::unique_ptr<Task> task_) :
        task(std::move(task_)),
        e(task->domain),
        repository(factory.create(e.constructors)),
        search_context(std::make_shared<velka::datasets::TaskSearchContext<Tag>>(task_of<Tag>(*task), std::make_shared<quon::ExecutionContext>()))
    {
    }

    ext::ModuleProgramView predefined() { return ext::dl::ModuleFactory::create_quista_et_al_icaps2024_program(task->domain, *repository); }

    ext::ModuleProgramView parse(const std::string& description) { return ext::dl::parse_module_program(description, task->domain, *repository); }
};

/// The predefined program with the blocks module's call of "tower" removed: once nothing is
/// misplaced, the entry module has no rule left.
std::string program_without_tower_call()
{
    auto blocks = ext::dl::ModuleFactory::create_blocks_quista_et_al_icaps2024_description();
    const auto start = blocks.find(R"(("m0" "m2")");
    const auto end = blocks.find("(:callee \"tower\")");
    EXPECT_NE(start, std::string::npos);
    EXPECT_NE(end, std::string::npos);
    // The transition ends with the two closing parentheses after its arguments.
    const auto close = blocks.find(")\n        )\n", end);
    blocks.erase(start, close + std::string(")\n        )\n").size() - start);
    auto descriptions = ext::dl::ModuleFactory::create_quista_et_al_icaps2024_descriptions();
    descriptions.back() = blocks;
    std::string program = "(program (:entry \"blocks\")\n";
    for (const auto& d : descriptions)
        program += d;
    return program + ")";
}

template<typename Tag>
ext::ModuleProgramSearchOptions<Tag> default_options()
{
    ext::ModuleProgramSearchOptions<Tag> options;
    options.max_arity = 2;
    return options;
}

template<typename Tag>
class ProgramProof : public ::testing::Test
{
};
using Tags = ::testing::Types<dp::GroundTag, dp::LiftedTag>;
TYPED_TEST_SUITE(ProgramProof, Tags);

TYPED_TEST(ProgramProof, PredefinedBlocksProgramProvesAndFindsAPlanThatReachesTheGoal)
{
    using Tag = TypeParam;
    // The fixture grounds each problem before the lifted task registers its atoms, so the
    // lifted atom numbers come with gaps that later atoms fill.
    for (const char* problem : { "p01.pddl", "p02.pddl", "p03.pddl", "p04.pddl" })
    {
        SCOPED_TRACE(problem);
        Blocks<Tag> blocks(problem);
        const auto program = blocks.predefined();
        const auto proof = ext::prove_module_program(blocks.search_context, program, default_options<Tag>());
        EXPECT_EQ(proof.status, ext::ModuleProgramProofStatus::SUCCESS)
            << "open states " << proof.open_states.size() << ", cycle " << fmt::format("{}", fmt::join(proof.cycle, " ")) << "\n"
            << fmt::format("{}", *proof.graph);
        EXPECT_TRUE(proof.open_states.empty());
        EXPECT_TRUE(proof.cycle.empty());
        EXPECT_FALSE(proof.plan);
        ASSERT_GT(proof.graph->get_num_vertices(), 0u);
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
        EXPECT_EQ(node.get_state().get_index(), found.final_state->get_index());
        dp::ConjunctiveGoalStrategy<Tag> goal(blocks.search_context->task);
        EXPECT_TRUE(goal.test_dynamic_goal(generator.get_initial_node().get_state(), node.get_state()));
    }
}

TYPED_TEST(ProgramProof, ProgramWithoutTheTowerCallFails)
{
    using Tag = TypeParam;
    Blocks<Tag> blocks("p01.pddl");
    const auto program = blocks.parse(program_without_tower_call());
    const auto proof = ext::prove_module_program(blocks.search_context, program, default_options<Tag>());
    EXPECT_EQ(proof.status, ext::ModuleProgramProofStatus::FAILURE);
    EXPECT_FALSE(proof.open_states.empty());
    EXPECT_EQ(proof.open_states.size(), proof.deadend_transitions.size());

    const auto found = ext::find_module_program(blocks.search_context, program, default_options<Tag>());
    EXPECT_EQ(found.status, ext::ModuleProgramProofStatus::FAILURE);
    EXPECT_FALSE(found.plan);
    EXPECT_FALSE(found.open_states.empty() && found.cycle.empty());
}

/// A one-module program whose entry module ends at once, on a problem whose goal holds
/// initially or not.
std::string idle_program()
{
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
        const auto results = prove ? ext::prove_module_program(blocks.search_context, program, default_options<Tag>())
                                   : ext::find_module_program(blocks.search_context, program, default_options<Tag>());
        EXPECT_EQ(results.status, ext::ModuleProgramProofStatus::FAILURE);
        ASSERT_EQ(results.graph->get_num_vertices(), 1u);
        ASSERT_EQ(results.graph->get_num_edges(), 1u);
        EXPECT_EQ(results.deadend_transitions, std::vector<std::uint32_t>({ 0 }));
        EXPECT_EQ(results.open_states, std::vector<std::uint32_t>({ 0 }));
        EXPECT_EQ(results.cycle, std::vector<std::uint32_t>({ 0, 0 }));
        const auto& label = results.graph->get_vertex_property(0);
        EXPECT_TRUE(label.is_initial && label.is_alive && !label.is_unsolvable);
        EXPECT_EQ(fmt::format("{}", *results.graph),
                  "digraph G {\n  rankdir=LR;\n  v0 [label=\"state=0 module=" + std::to_string(label.module_.get_index().value)
                      + " initial=true goal=false alive=true unsolvable=false\"];\n  v0 -> v0 [label=\"rule=<none>\"];\n}\n");
    }
}

TYPED_TEST(ProgramProof, GoalAtTheStartNeedsNoStep)
{
    using Tag = TypeParam;
    std::ifstream domain_file(blocks_dir + "domain.pddl");
    const std::string domain((std::istreambuf_iterator<char>(domain_file)), std::istreambuf_iterator<char>());
    const std::string problem = R"((define (problem done) (:domain blocks4) (:objects a b) (:init (clear a) (on a b) (ontable b) (handempty)) (:goal (on a b))))";
    Blocks<Tag> blocks(Task::from_texts(domain, problem));
    const auto program = blocks.parse(idle_program());
    for (const bool prove : { true, false })
    {
        const auto results = prove ? ext::prove_module_program(blocks.search_context, program, default_options<Tag>())
                                   : ext::find_module_program(blocks.search_context, program, default_options<Tag>());
        EXPECT_EQ(results.status, ext::ModuleProgramProofStatus::SUCCESS);
        ASSERT_EQ(results.graph->get_num_vertices(), 1u);
        EXPECT_EQ(results.graph->get_num_edges(), 0u);
        EXPECT_TRUE(results.graph->get_vertex_property(0).is_goal);
        EXPECT_EQ(results.graph->get_vertex_property(0).goal_distance, 0.0);
        EXPECT_TRUE(results.cycle.empty());
        EXPECT_EQ(bool(results.plan), !prove);
        if (!prove)
        {
            EXPECT_EQ(results.plan->get_length(), 0u);
            EXPECT_EQ(results.final_state->get_index(), blocks.search_context->successor_generator->get_initial_node().get_state().get_index());
        }
    }
}

TEST(ProgramProofGraph, DotTextOfAnEmptyGraph)
{
    EXPECT_EQ(fmt::format("{}", ext::ModuleProgramProofGraph<dp::GroundTag>()), "digraph G {\n  rankdir=LR;\n}\n");
}

}
}
