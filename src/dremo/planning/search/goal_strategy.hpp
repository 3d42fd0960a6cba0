#pragma once

#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace dremo::planning {

/// Decides when a search has reached its goal.
template<typename Tag>
class GoalStrategy
{
public:
    virtual ~GoalStrategy() = default;
    /// Whether the goal can hold at all, judged on the task's static atoms.
    virtual bool test_static_goal(const Task<Tag>& task) = 0;
    /// Whether `target` counts as a goal when reached from `source`.
    virtual bool test_dynamic_goal(const StateView<Tag>& source, const StateView<Tag>& target) = 0;
    /// test_dynamic_goal from one source, for a search that tests many targets: a strategy
    /// may work out once what depends on the source alone. The strategy must outlive it.
    virtual std::function<bool(const StateView<Tag>&)> bind_source(const StateView<Tag>& source)
    {
        return [this, source](const StateView<Tag>& target) { return test_dynamic_goal(source, target); };
    }
    /// The task whose goal the strategy reads by proposition number, if it reads one: a
    /// search of another task refuses the strategy (check_goal_strategy).
    virtual const Task<Tag>* get_task() const noexcept { return nullptr; }
};

/// A state with everything a goal test reads.
template<typename Tag>
struct StateContext
{
    const Task<Tag>* task = nullptr;
    DynamicBitset fluent;
    DynamicBitset derived;
    std::uint32_t unused = 0;

    static StateContext from(const StateView<Tag>& state)
    {
        const auto& repository = *state.get_state_repository();
        return StateContext { repository.get_task().get(), state.get_fluent_positions(), state.get_derived_atoms(), 0 };
    }
};

/// Every static literal of the goal holds in the static atoms; an atom beyond
/// the bit count is false.
bool all_static_literals_hold(const GoalData& goal, const DynamicBitset& static_atoms);

/// The goal's fluent and derived literals hold in the state.
template<typename Tag>
bool is_dynamically_applicable(const GoalData& goal, const StateContext<Tag>& context)
{
    return goal.dynamic.holds([&](std::uint32_t p) { return context.fluent.test(p); }, [&](std::uint32_t a) { return context.derived.test(a); });
}

/// Number of the goal's literals (static, fluent and derived) that hold in the state.
template<typename Tag>
std::uint32_t count_satisfied_goal_literals(const GoalData& goal, const StateContext<Tag>& context)
{
    std::uint32_t n = 0;
    for (const auto& [atom, polarity] : goal.static_literals)
        n += context.task->get_static_atoms().test(atom) == polarity ? 1 : 0;
    return n + goal.dynamic.count_holding([&](std::uint32_t p) { return context.fluent.test(p); }, [&](std::uint32_t a) { return context.derived.test(a); });
}

/// The task's goal; the source state is not looked at.
template<typename Tag>
class ConjunctiveGoalStrategy : public GoalStrategy<Tag>
{
public:
    explicit ConjunctiveGoalStrategy(std::shared_ptr<Task<Tag>> task);

    bool test_static_goal(const Task<Tag>& task) override;
    bool test_dynamic_goal(const StateView<Tag>& source, const StateView<Tag>& target) override;
    const Task<Tag>* get_task() const noexcept override { return m_task.get(); }

private:
    std::shared_ptr<Task<Tag>> m_task;
};

/// A condition's literals as bit masks, to count the holding ones a block at a time.
struct ConditionMasks
{
    std::vector<std::uint64_t> positive_fluent;
    std::vector<std::uint64_t> negative_fluent;
    std::vector<std::uint64_t> positive_derived;
    std::vector<std::uint64_t> negative_derived;
    std::uint32_t num_negative = 0;
    /// Whether no literal is listed twice: only then do the masks count as the lists do.
    bool counts_as_lists = true;

    static ConditionMasks from(const PropositionCondition& condition);
    std::uint32_t count_holding(std::span<const std::uint64_t> fluent, std::span<const std::uint64_t> derived) const noexcept;
};

/// Progress towards the task's goal: more goal literals hold in the target than in the source.
template<typename Tag>
class SerializedGoalStrategy : public GoalStrategy<Tag>
{
public:
    explicit SerializedGoalStrategy(std::shared_ptr<Task<Tag>> task);

    bool test_static_goal(const Task<Tag>& task) override;
    bool test_dynamic_goal(const StateView<Tag>& source, const StateView<Tag>& target) override;
    std::function<bool(const StateView<Tag>&)> bind_source(const StateView<Tag>& source) override;
    const Task<Tag>* get_task() const noexcept override { return m_task.get(); }

private:
    /// Number of the goal's literals that hold in the state.
    std::uint32_t count_satisfied(const StateView<Tag>& state) const;
    std::uint32_t count_satisfied(const StateView<Tag>& state, DerivedAtomsBuffer& buffer) const;

    std::shared_ptr<Task<Tag>> m_task;
    ConditionMasks m_goal_masks;
};

extern template class ConjunctiveGoalStrategy<GroundTag>;
extern template class ConjunctiveGoalStrategy<LiftedTag>;
extern template class SerializedGoalStrategy<GroundTag>;
extern template class SerializedGoalStrategy<LiftedTag>;

}
