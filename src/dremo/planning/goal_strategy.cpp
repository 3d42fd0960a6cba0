/*
 * Decides whether states reach a task's goal in two ways. The conjunctive strategy tests the
 * goal's static literals once against a task's static atoms and its fluent and derived literals
 * against each target state. The serialized strategy accepts a transition only when the target
 * satisfies more goal literals than the source. Both read a state's fluent and derived blocks from
 * its repository, and each class is built for both the ground and the lifted tag.
 */
#include "dremo/planning/goal_strategy.hpp"

#include <stdexcept>

namespace dremo::planning {

// Stops at the first static literal whose atom's truth differs from its polarity; an empty list
// holds.
bool all_static_literals_hold(const GoalData& goal, const DynamicBitset& static_atoms)
{
    for (const auto& [atom, polarity] : goal.static_literals)
        if (static_atoms.test(atom) != polarity)
            return false;
    return true;
}

namespace {

// The goal tests read the state's blocks where they are stored (ground ones unpacked into a
// buffer of their own): they run for every state a search generates.

template<typename Tag>
bool dynamic_goal_holds(const GoalData& goal, const StateView<Tag>& state)
{
    const auto& repository = *state.get_state_repository();
    const auto index = state.get_index().value;
    repository.check_index(index);
    // The blocks read below may point into this buffer, so it has to stay alive until the goal
    // test has run.
    DerivedAtomsBuffer buffer;
    const auto fluent = repository.get_fluent_blocks(index, buffer);
    const auto derived = repository.get_derived_blocks(index, buffer);
    return goal.dynamic.holds([&](std::uint32_t p) { return test_bit(fluent, p); }, [&](std::uint32_t a) { return test_bit(derived, a); });
}

// Counts the static literals that hold plus the dynamic ones; for example, 1 of 2 static and 2 of
// 3 dynamic give 3.
template<typename Tag>
std::uint32_t count_satisfied(const GoalData& goal, const StateView<Tag>& state)
{
    const auto& repository = *state.get_state_repository();
    const auto index = state.get_index().value;
    repository.check_index(index);
    std::uint32_t n = 0;
    const auto& static_atoms = repository.get_task()->get_static_atoms();
    for (const auto& [atom, polarity] : goal.static_literals)
        n += static_atoms.test(atom) == polarity ? 1 : 0;
    DerivedAtomsBuffer buffer;
    const auto fluent = repository.get_fluent_blocks(index, buffer);
    const auto derived = repository.get_derived_blocks(index, buffer);
    return n + goal.dynamic.count_holding([&](std::uint32_t p) { return test_bit(fluent, p); }, [&](std::uint32_t a) { return test_bit(derived, a); });
}

}

template<typename Tag>
ConjunctiveGoalStrategy<Tag>::ConjunctiveGoalStrategy(std::shared_ptr<Task<Tag>> task) : m_task(std::move(task))
{
    // Rejecting a null task here lets every later method dereference m_task without a check.
    if (!m_task)
        throw std::invalid_argument("ConjunctiveGoalStrategy: the task is empty.");
}

template<typename Tag>
bool ConjunctiveGoalStrategy<Tag>::test_static_goal(const Task<Tag>& task)
{
    // The goal comes from the strategy's own task, while the static atoms come from the task
    // passed in.
    return all_static_literals_hold(m_task->get_goal(), task.get_static_atoms());
}

template<typename Tag>
bool ConjunctiveGoalStrategy<Tag>::test_dynamic_goal(const StateView<Tag>&, const StateView<Tag>& target)
{
    return dynamic_goal_holds(m_task->get_goal(), target);
}

template<typename Tag>
SerializedGoalStrategy<Tag>::SerializedGoalStrategy(std::shared_ptr<Task<Tag>> task) : m_task(std::move(task))
{
    if (!m_task)
        throw std::invalid_argument("SerializedGoalStrategy: the task is empty.");
}

template<typename Tag>
bool SerializedGoalStrategy<Tag>::test_static_goal(const Task<Tag>& task)
{
    return all_static_literals_hold(m_task->get_goal(), task.get_static_atoms());
}

template<typename Tag>
bool SerializedGoalStrategy<Tag>::test_dynamic_goal(const StateView<Tag>& source, const StateView<Tag>& target)
{
    const auto& goal = m_task->get_goal();
    // The comparison is strict, so a count going from 2 to 3 passes, while 3 to 3 or 3 to 2 fails.
    const auto before = count_satisfied(goal, source);
    return before < count_satisfied(goal, target);
}

// Explicit instantiations let the templates defined in this file link for both tags.
template class ConjunctiveGoalStrategy<GroundTag>;
template class ConjunctiveGoalStrategy<LiftedTag>;
template class SerializedGoalStrategy<GroundTag>;
template class SerializedGoalStrategy<LiftedTag>;

}
