#pragma once

#include "dremo/planning/execution_context.hpp"
#include "dremo/planning/states/search_nodes.hpp"
#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/successors/transition.hpp"
#include "dremo/planning/tasks/task.hpp"

#include <memory>
#include <type_traits>
#include <vector>

namespace dremo::planning {

class GroundExpansion;
class LiftedExpansion;

/// Produces the transitions of states in a fixed order: ground tasks in ground
/// action index order, lifted tasks by schema, then by binding (lexicographic).
template<typename Tag>
class SuccessorGenerator
{
public:
    SuccessorGenerator(unsigned int number,
                       std::shared_ptr<Task<Tag>> task,
                       std::shared_ptr<quon::ExecutionContext> execution_context,
                       std::shared_ptr<StateRepository<Tag>> state_repository);
    ~SuccessorGenerator();

    Node<Tag> get_initial_node();
    /// The node of a state of the repository, with g = 0.
    Node<Tag> get_node(std::uint32_t state_index);
    std::vector<LabeledNode<Tag>> get_labeled_successor_nodes(const Node<Tag>& node);

    /// Replaces `out` by the transitions of a state of the repository.
    void expand(std::uint32_t state, std::vector<Transition>& out);
    GroundActionView make_action_view(const ActionData& action) const
    {
        return GroundActionView(action.index, m_task->get_repository().get());
    }

    unsigned int get_number() const noexcept { return m_number; }
    const std::shared_ptr<Task<Tag>>& get_task() const noexcept { return m_task; }
    const std::shared_ptr<quon::ExecutionContext>& get_execution_context() const noexcept { return m_execution_context; }
    const std::shared_ptr<StateRepository<Tag>>& get_state_repository() const noexcept { return m_state_repository; }

private:
    using Expansion = std::conditional_t<std::is_same_v<Tag, GroundTag>, GroundExpansion, LiftedExpansion>;

    unsigned int m_number;
    std::shared_ptr<Task<Tag>> m_task;
    std::shared_ptr<quon::ExecutionContext> m_execution_context;
    std::shared_ptr<StateRepository<Tag>> m_state_repository;
    std::unique_ptr<Expansion> m_expansion;
};

extern template class SuccessorGenerator<GroundTag>;
extern template class SuccessorGenerator<LiftedTag>;

}
