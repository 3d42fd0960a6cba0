#pragma once

#include "dremo/planning/axioms/axiom_evaluator.hpp"
#include "dremo/planning/execution_context.hpp"
#include "dremo/planning/search/search.hpp"
#include "dremo/planning/states/state_repository.hpp"
#include "dremo/planning/successors/successor_generator.hpp"
#include "dremo/planning/tasks/task.hpp"
#include "dremo/planning/use_lock.hpp"

#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace velka::datasets {

/// A plain list of planning tasks of one tag.
template<typename Tag>
struct TaskClass
{
    std::vector<std::shared_ptr<dremo::planning::Task<Tag>>> tasks;
};

/// A task with everything the planning library needs to search its state space, built
/// once, in this order, when the context is created, and released in reverse order (the
/// members' declaration order). Never copied or moved: contexts live on the heap and
/// are shared.
template<typename Tag>
struct TaskSearchContext
{
    std::shared_ptr<dremo::planning::Task<Tag>> task;
    std::shared_ptr<quon::ExecutionContext> execution_context;
    std::uint32_t num_axiom_evaluators = 0;
    std::uint32_t num_state_repositories = 0;
    std::uint32_t num_successor_generators = 0;
    std::shared_ptr<dremo::planning::AxiomEvaluator<Tag>> axiom_evaluator;
    std::shared_ptr<dremo::planning::StateRepository<Tag>> state_repository;
    std::shared_ptr<dremo::planning::SuccessorGenerator<Tag>> successor_generator;

    TaskSearchContext() = default;

    /// Throws std::invalid_argument when either pointer is empty: the planning objects
    /// cannot be built without them.
    TaskSearchContext(std::shared_ptr<dremo::planning::Task<Tag>> task_, std::shared_ptr<quon::ExecutionContext> execution_context_) :
        task(std::move(task_)),
        execution_context(std::move(execution_context_))
    {
        if (!task)
            throw std::invalid_argument("A task search context needs a task.");
        if (!execution_context)
            throw std::invalid_argument("A task search context needs an execution context.");
        axiom_evaluator = std::shared_ptr<dremo::planning::AxiomEvaluator<Tag>>(
            new dremo::planning::AxiomEvaluator<Tag>(num_axiom_evaluators++, task, execution_context));
        // Owning the repository through a shared_ptr registers it as the repository's
        // own self-reference (enable_shared_from_this).
        state_repository = std::shared_ptr<dremo::planning::StateRepository<Tag>>(
            new dremo::planning::StateRepository<Tag>(num_state_repositories++, task, axiom_evaluator));
        successor_generator = std::shared_ptr<dremo::planning::SuccessorGenerator<Tag>>(
            new dremo::planning::SuccessorGenerator<Tag>(num_successor_generators++, task, execution_context, state_repository));
    }

    TaskSearchContext(const TaskSearchContext&) = delete;
    TaskSearchContext& operator=(const TaskSearchContext&) = delete;
    TaskSearchContext(TaskSearchContext&&) = delete;
    TaskSearchContext& operator=(TaskSearchContext&&) = delete;

    /// Throws std::invalid_argument naming the first empty member (a search would
    /// dereference it) or the first planning object built for another task than the
    /// context's (a search would explore that other task, and its states could not be
    /// read in the numbering of this one).
    void check_complete() const
    {
        if (!task)
            throw std::invalid_argument("The task search context has no task.");
        if (!execution_context)
            throw std::invalid_argument("The task search context has no execution context.");
        if (!axiom_evaluator)
            throw std::invalid_argument("The task search context has no axiom evaluator.");
        if (!state_repository)
            throw std::invalid_argument("The task search context has no state repository.");
        if (!successor_generator)
            throw std::invalid_argument("The task search context has no successor generator.");
        if (axiom_evaluator->get_task() != task)
            throw std::invalid_argument("The task search context's axiom evaluator belongs to another task than the context's task.");
        if (state_repository->get_task() != task)
            throw std::invalid_argument("The task search context's state repository belongs to another task than the context's task.");
        if (successor_generator->get_task() != task)
            throw std::invalid_argument("The task search context's successor generator belongs to another task than the context's task.");
    }

    /// Whether a call holds the context (TaskSearchContextUse).
    bool is_in_use() const noexcept { return m_in_use.load(std::memory_order_acquire); }

private:
    template<typename>
    friend class TaskSearchContextUse;
    mutable std::atomic<bool> m_in_use { false };
};

/// Holds a context for one call: a second call on the context, from any thread, is
/// refused while this one runs (its members' scratch memory and the results' graphs are
/// the call's alone), and the uses of the task families of its members are serialized
/// with every other holder's. Waiting for another thread's use polls for an interrupt.
template<typename Tag>
class TaskSearchContextUse
{
public:
    explicit TaskSearchContextUse(const TaskSearchContext<Tag>& context) : m_context(context)
    {
        if (m_context.m_in_use.exchange(true, std::memory_order_acq_rel))
            throw std::runtime_error("The task search context is in use by another call.");
        try
        {
            m_locks.lock(family_mutexes());
        }
        catch (...)
        {
            m_context.m_in_use.store(false, std::memory_order_release);
            throw;
        }
    }
    TaskSearchContextUse(const TaskSearchContextUse&) = delete;
    TaskSearchContextUse& operator=(const TaskSearchContextUse&) = delete;
    ~TaskSearchContextUse()
    {
        m_locks.unlock();
        m_context.m_in_use.store(false, std::memory_order_release);
    }

private:
    /// A member built for another task than the context's is refused by the procedures;
    /// until then its family is held too.
    std::vector<dremo::planning::UseMutex*> family_mutexes() const
    {
        std::vector<dremo::planning::UseMutex*> mutexes;
        const auto add = [&mutexes](const auto& task)
        {
            if (task)
                mutexes.push_back(&task->get_use_mutex());
        };
        add(m_context.task);
        if (m_context.axiom_evaluator)
            add(m_context.axiom_evaluator->get_task());
        if (m_context.state_repository)
            add(m_context.state_repository->get_task());
        if (m_context.successor_generator)
            add(m_context.successor_generator->get_task());
        return mutexes;
    }

    const TaskSearchContext<Tag>& m_context;
    dremo::planning::UseLocks m_locks;
};

/// What a procedure does first with the context it is given: refuses a missing context, an
/// incomplete one or one with a member of another task (check_complete), and a start node
/// or goal strategy in any of the search options records given with it that is not of
/// this context (dremo::planning::check_search_inputs), whether or not the procedure reads
/// that record's start node or strategy. Throws std::invalid_argument.
template<typename Tag, typename... SearchOptions>
TaskSearchContext<Tag>& check_procedure_context(const std::shared_ptr<TaskSearchContext<Tag>>& context, const SearchOptions&... options)
{
    if (!context)
        throw std::invalid_argument("The task search context is missing.");
    context->check_complete();
    (dremo::planning::check_search_inputs(options, *context->task, *context->successor_generator), ...);
    return *context;
}

template<typename Tag>
std::shared_ptr<TaskSearchContext<Tag>> create_task_search_context(std::shared_ptr<dremo::planning::Task<Tag>> task,
                                                                   std::shared_ptr<quon::ExecutionContext> execution_context)
{
    return std::shared_ptr<TaskSearchContext<Tag>>(new TaskSearchContext<Tag>(std::move(task), std::move(execution_context)));
}

/// One search context per task of a class; all of them share one execution context.
template<typename Tag>
struct TaskClassSearchContexts
{
    std::vector<std::shared_ptr<TaskSearchContext<Tag>>> contexts;

    TaskClassSearchContexts() = default;
    TaskClassSearchContexts(const TaskClass<Tag>& task_class, std::shared_ptr<quon::ExecutionContext> execution_context)
    {
        contexts.reserve(task_class.tasks.size());
        for (const auto& task : task_class.tasks)
            contexts.push_back(create_task_search_context<Tag>(task, execution_context));
    }
};

}
