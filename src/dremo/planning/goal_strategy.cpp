#include "dremo/planning/goal_strategy.hpp"

#include <stdexcept>

namespace dremo::planning {

bool all_static_literals_hold(const GoalData& goal, const DynamicBitset& static_atoms)
{
    for (const auto& [atom, polarity] : goal.static_literals)
        if (static_atoms.test(atom) != polarity)
            return false;
    return true;
}

template<typename Tag>
ConjunctiveGoalStrategy<Tag>::ConjunctiveGoalStrategy(std::shared_ptr<Task<Tag>> task) : m_task(std::move(task))
{
    if (!m_task)
        throw std::invalid_argument("ConjunctiveGoalStrategy: the task is empty.");
}

template<typename Tag>
bool ConjunctiveGoalStrategy<Tag>::test_static_goal(const Task<Tag>& task)
{
    return all_static_literals_hold(m_task->get_goal(), task.get_static_atoms());
}

template<typename Tag>
bool ConjunctiveGoalStrategy<Tag>::test_dynamic_goal(const StateView<Tag>&, const StateView<Tag>& target)
{
    return is_dynamically_applicable(m_task->get_goal(), StateContext<Tag>::from(target));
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
    return count_satisfied_goal_literals(goal, StateContext<Tag>::from(source)) < count_satisfied_goal_literals(goal, StateContext<Tag>::from(target));
}

template class ConjunctiveGoalStrategy<GroundTag>;
template class ConjunctiveGoalStrategy<LiftedTag>;
template class SerializedGoalStrategy<GroundTag>;
template class SerializedGoalStrategy<LiftedTag>;

}
