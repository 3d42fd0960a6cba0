// A binding tree made in many short steps (each call to build_until stops after one step)
// takes the same schemas and yields the same items on every state as one made at once.
#include "data_tasks.hpp"
#include "../test_names.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/successors/binding_tree.hpp"
#include "dremo/planning/successors/state_blocks.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dremo::planning;

namespace {

class BindingTreeSteps : public testing::TestWithParam<std::string>
{
};

TEST_P(BindingTreeSteps, MadeInStepsAsMadeAtOnce)
{
    const auto task = load_data_task(GetParam());
    BindingTree at_once, in_steps;
    ASSERT_TRUE(at_once.build_until(*task, BindingTree::Clock::time_point::max()));
    std::size_t calls = 1;
    while (!in_steps.build_until(*task, BindingTree::Clock::time_point::min()))
        ++calls;
    EXPECT_GT(calls, 2U);
    EXPECT_EQ(in_steps.taken(), at_once.taken());
    ASSERT_EQ(in_steps.num_items(), at_once.num_items());

    auto context = std::make_shared<quon::ExecutionContext>();
    auto evaluator = std::make_shared<AxiomEvaluator<LiftedTag>>(0, task, context);
    auto states = std::make_shared<StateRepository<LiftedTag>>(0, task, evaluator);
    SuccessorGenerator<LiftedTag> generator(0, task, context, states);
    states->get_initial_state_index();
    std::vector<Transition> transitions;
    SourceState source;
    std::vector<std::uint32_t> expected, items;
    std::size_t selected = 0;
    for (std::uint32_t s = 0; s < states->size() && s < 2000; ++s)
    {
        source.load(*states, s, task->get_static_derived_atoms().blocks());
        at_once.select(task->get_atoms(), source.fluent, source.derived, expected);
        in_steps.select(task->get_atoms(), source.fluent, source.derived, items);
        ASSERT_EQ(items, expected) << "state " << s;
        selected += items.size();
        generator.expand(s, transitions);
    }
    if (!at_once.empty())
        EXPECT_GT(selected, 0U);
}

INSTANTIATE_TEST_SUITE_P(DataTasks,
                         BindingTreeSteps,
                         testing::Values("gripper/p02", "blocks4/p03", "delivery/p03", "blocks-derived/p03", "childsnack/p03", "ferry/p03",
                                         "folding-passes/bench-1", "settlements/bench-1"),
                         [](const testing::TestParamInfo<std::string>& info) { return test_name(info.param); });

}
