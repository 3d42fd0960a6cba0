/*
 * Implements the successor generator for ground and lifted tasks by handing expansion to an engine
 * chosen by the tag, then turning its transitions into search nodes. The constructor checks that
 * the task and repository are present and tied together before it builds the engine. expand writes
 * transitions that get_labeled_successor_nodes resolves back through the same repository into
 * states, adding each action's cost to the parent's g.
 */
#include "dremo/planning/successors/successor_generator.hpp"

#include "dremo/planning/successors/ground_expansion.hpp"
#include "dremo/planning/successors/lifted_expansion.hpp"

#include <stdexcept>

namespace dremo::planning {

template<typename Tag>
SuccessorGenerator<Tag>::SuccessorGenerator(unsigned int number,
                                            std::shared_ptr<Task<Tag>> task,
                                            std::shared_ptr<quon::ExecutionContext> execution_context,
                                            std::shared_ptr<StateRepository<Tag>> state_repository) :
    m_number(number),
    m_task(std::move(task)),
    m_execution_context(std::move(execution_context)),
    m_state_repository(std::move(state_repository))
{
    if (!m_task)
        throw std::invalid_argument("SuccessorGenerator: the task is empty.");
    if (!m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the state repository is empty.");
    // Compares shared_ptr identity, not task contents, so a repository built for an equal but
    // separate task object is rejected.
    if (m_state_repository->get_task() != m_task)
        throw std::invalid_argument("SuccessorGenerator: the state repository belongs to another task.");
    m_expansion = std::make_unique<Expansion>(*m_task);
}

template<typename Tag>
SuccessorGenerator<Tag>::~SuccessorGenerator() = default;

template<typename Tag>
void SuccessorGenerator<Tag>::expand(std::uint32_t state, std::vector<Transition>& out)
{
    m_expansion->expand(*m_task, *m_state_repository, state, out);
}

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_initial_node()
{
    return Node<Tag>(m_state_repository->get_initial_state(), 0.0);
}

template<typename Tag>
Node<Tag> SuccessorGenerator<Tag>::get_node(std::uint32_t state_index)
{
    return Node<Tag>(m_state_repository->get_state(state_index), 0.0);
}

template<typename Tag>
std::vector<LabeledNode<Tag>> SuccessorGenerator<Tag>::get_labeled_successor_nodes(const Node<Tag>& node)
{
    // Transitions carry state indices of this generator's repository, so a node from another
    // repository would be expanded under the wrong index.
    if (node.get_state().get_state_repository() != m_state_repository)
        throw std::invalid_argument("SuccessorGenerator: the node's state belongs to another state repository.");
    std::vector<Transition> transitions;
    expand(node.get_state().get_index().value, transitions);
    std::vector<LabeledNode<Tag>> result;
    result.reserve(transitions.size());
    // A successor's g is the parent's g plus the action cost; for example, a parent g of 2.0 and
    // an action cost of 1.5 give 3.5.
    for (const auto& t : transitions)
        result.emplace_back(make_action_view(*t.action), Node<Tag>(m_state_repository->get_state(t.successor), node.get_g() + t.action->cost));
    return result;
}

template class SuccessorGenerator<GroundTag>;
template class SuccessorGenerator<LiftedTag>;

}
