#pragma once
// What one proof or execution of a module program owns: the pools and the denotation
// repository that every execution state of the search refers to, the initial planning
// node, and the root execution state (the program's entry module at its entry memory
// state, no registers, no arguments, no callers).
#include "velka/datasets/task_search_context.hpp"
#include "velka/kr/ps/ext/execution/execution_state.hpp"

#include <memory>
#include <stdexcept>
#include <vector>

namespace velka::kr::ps::ext {

inline ModuleView get_entry_module(const ModuleProgramView& program) { return sibling(program, get_data(program).entry_module); }

/// The program's modules, in its order.
inline std::vector<ModuleView> get_modules(const ModuleProgramView& program)
{
    std::vector<ModuleView> modules;
    for (const auto index : get_data(program).modules)
        modules.push_back(sibling(program, index));
    return modules;
}

/// Execution states refer to the builder and the denotation repository held here, so a
/// workspace neither moves nor copies.
template<typename Tag>
class ModuleProgramSearchWorkspace
{
public:
    ModuleProgramSearchWorkspace(const velka::datasets::TaskSearchContext<Tag>& task_search_context, const ModuleProgramView& program) :
        denotation_repository(denotation_repository_factory.create()),
        initial_node(successor_generator_of(task_search_context).get_initial_node()),
        modules(get_modules(program)),
        root_context(initial_node.get_state(), get_entry_module(program), builder, *denotation_repository, {}, modules)
    {
    }

    ModuleProgramSearchWorkspace(const ModuleProgramSearchWorkspace&) = delete;
    ModuleProgramSearchWorkspace& operator=(const ModuleProgramSearchWorkspace&) = delete;

    kr::dl::semantics::Builder builder {};
    kr::dl::semantics::DenotationRepositoryFactory denotation_repository_factory {};
    std::shared_ptr<kr::dl::semantics::DenotationRepository> denotation_repository;
    dremo::planning::Node<Tag> initial_node;
    std::vector<ModuleView> modules;
    EvaluationContext<Tag> root_context;

private:
    static dremo::planning::SuccessorGenerator<Tag>& successor_generator_of(const velka::datasets::TaskSearchContext<Tag>& task_search_context)
    {
        if (!task_search_context.successor_generator)
            throw std::invalid_argument("The task search context has no successor generator.");
        return *task_search_context.successor_generator;
    }
};

}
