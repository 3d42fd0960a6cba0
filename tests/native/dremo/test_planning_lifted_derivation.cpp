// Lifted states of tasks whose actions read no derived atom, or those of some axioms only,
// are derived when first read. Their derived atoms must get the numbers, in the same order,
// that deriving each state when it is created gives: whatever the order in which states
// are read, and also for states a search forgets before anyone read them.
#include "data_tasks.hpp"
#include "../test_names.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/use_lock.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

using namespace dremo::planning;

namespace {

std::vector<std::uint64_t> copy(std::span<const std::uint64_t> blocks) { return { blocks.begin(), blocks.end() }; }

struct Derivations
{
    std::vector<std::vector<std::uint64_t>> atoms_of_states;
    std::vector<std::uint32_t> registration_order;
    friend bool operator==(const Derivations&, const Derivations&) = default;
};

/// Expands breadth-first, forgets the later half of the states after a few expansions,
/// then expands the rest; reads each state's derived atoms as soon as it is created,
/// or only at the end, last state first.
Derivations derive(const std::string& name, bool read_at_once)
{
    const auto task = load_data_task(name);
    const UseLocks locks({ &task->get_use_mutex() });
    const auto [states, generator] = make_lifted_generation(task);
    DerivedAtomsBuffer buffer;
    std::uint32_t num_read = 0;
    auto read_new_states = [&] {
        for (; read_at_once && num_read < states->size(); ++num_read)
            states->get_derived_blocks(num_read, buffer);
    };
    std::vector<Transition> transitions;
    read_new_states();
    for (std::uint32_t s = 0; s < states->size(); ++s)
    {
        generator->expand(s, transitions);
        read_new_states();
        if (s == 10)
        {
            // As a search that forgets states it created and did not expand: later
            // expansions may create them again, in another order, or not at all.
            const auto kept = std::max(s + 2, states->size() / 2 + 1);
            EXPECT_LT(kept, states->size());
            states->truncate(kept);
            num_read = std::min(num_read, states->size());
        }
    }
    Derivations result;
    result.atoms_of_states.resize(states->size());
    for (auto s = states->size(); s-- > 0;)
        result.atoms_of_states[s] = copy(states->get_derived_blocks(s, buffer));
    const auto order = task->get_atoms().registration_order(PredicateKind::Derived);
    result.registration_order.assign(order.begin(), order.end());
    return result;
}

class LiftedDerivationOnRead : public ::testing::TestWithParam<const char*>
{
};

TEST_P(LiftedDerivationOnRead, NumbersAtomsAsDerivingAtCreation)
{
    const auto late = derive(GetParam(), false);
    const auto at_once = derive(GetParam(), true);
    ASSERT_GT(late.atoms_of_states.size(), 10U);
    ASSERT_FALSE(late.registration_order.empty());
    EXPECT_EQ(late.registration_order, at_once.registration_order);
    EXPECT_EQ(late.atoms_of_states, at_once.atoms_of_states);
}

INSTANTIATE_TEST_SUITE_P(DerivedDomains,
                         LiftedDerivationOnRead,
                         ::testing::Values("blocks-derived/p02", "folding/p02", "lights/p02"),
                         [](const auto& info) { return test_name(info.param); });

}
