// Successor generation reads of a ground state only the derived atoms that actions read, and
// evaluates only the axioms that may decide them, stopping once all hold. On every reachable
// state of domains with derived predicates, those atoms agree with the whole evaluation, and a
// reader's buffer that holds only them never passes for the whole set.
#include "data_tasks.hpp"
#include "../test_names.hpp"
#include "dremo/planning/search/search.hpp"

#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

using namespace dremo::planning;

namespace {

std::vector<std::uint64_t> copy(std::span<const std::uint64_t> blocks) { return { blocks.begin(), blocks.end() }; }

std::set<std::uint32_t> derived_atoms_read_by_actions(const Task<GroundTag>& task)
{
    std::set<std::uint32_t> atoms;
    auto add = [&](const PropositionCondition& condition) {
        atoms.insert(condition.positive_derived.begin(), condition.positive_derived.end());
        atoms.insert(condition.negative_derived.begin(), condition.negative_derived.end());
    };
    for (const auto& action : task.get_actions())
    {
        add(action.precondition);
        for (const auto& effect : action.conditional_effects)
            add(effect.condition);
    }
    return atoms;
}

class GroundAxiomsReadByActions : public ::testing::TestWithParam<const char*>
{
};

TEST_P(GroundAxiomsReadByActions, AgreeWithTheWholeEvaluationOnEveryState)
{
    const std::string name = GetParam();
    const auto task = ground(load_data_task(name));
    ASSERT_FALSE(task->get_axioms().empty());
    auto execution = std::make_shared<quon::ExecutionContext>();
    auto states = std::make_shared<StateRepository<GroundTag>>(0, task, std::make_shared<AxiomEvaluator<GroundTag>>(0, task, execution));
    SuccessorGenerator<GroundTag> generator(0, task, execution, states);
    std::vector<Transition> transitions;
    states->get_initial_state_index();
    for (std::uint32_t s = 0; s < states->size(); ++s)
        generator.expand(s, transitions);
    ASSERT_GT(states->size(), 1U);

    const auto read = derived_atoms_read_by_actions(*task);
    std::size_t num_holding = 0;
    DerivedAtomsBuffer shared;
    for (std::uint32_t s = 0; s < states->size(); ++s)
    {
        SCOPED_TRACE("state " + std::to_string(s));
        DerivedAtomsBuffer for_whole;
        DerivedAtomsBuffer for_part;
        const auto whole = copy(states->get_derived_blocks(s, for_whole));
        const auto part = copy(states->get_derived_blocks_read_by_actions(s, for_part));
        for (const auto a : read)
        {
            EXPECT_EQ(test_bit(part, a), test_bit(whole, a)) << "derived atom " << a;
            num_holding += test_bit(whole, a) ? 1 : 0;
        }
        // A buffer holding only the actions' atoms evaluates the whole set when asked for it,
        // and one holding the whole set serves the actions' atoms from it.
        states->get_derived_blocks_read_by_actions(s, shared);
        EXPECT_EQ(copy(states->get_derived_blocks(s, shared)), whole);
        EXPECT_EQ(copy(states->get_derived_blocks_read_by_actions(s, shared)), whole);
    }
    // The table mixes domains whose actions read derived atoms in some states, and one whose actions read none.
    if (!read.empty())
        EXPECT_GT(num_holding, 0U);
}

INSTANTIATE_TEST_SUITE_P(DerivedDomains,
                         GroundAxiomsReadByActions,
                         ::testing::Values("folding/p01", "pathways/p01", "pieces/p01", "lights/p01", "blocks-derived/p02"),
                         [](const auto& info) { return test_name(info.param); });

}
