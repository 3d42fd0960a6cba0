#pragma once
// Execution states whose module, memory states and rules are views of one module
// repository, which every state keeps alive.
#include "velka/kr/ps/ext/execution/call_frames.hpp"
#include "velka/kr/ps/ext/execution/evaluate.hpp"
#include "velka/kr/ps/ext/repository.hpp"

#include <stdexcept>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

using MemoryStateView = View<MemoryState>;
using RuleVariantView = View<RuleVariant>;
using LoadRuleView = View<LoadRule>;
using SketchRuleView = View<SketchRule>;
using DoRuleView = View<DoRule>;
using CallRuleView = View<CallRule>;

/// The module's entry memory state.
inline MemoryStateView get_entry_memory_state(const ModuleView& module) { return sibling(module, get_data(module).entry_memory_state); }

template<typename Tag>
class EvaluationContext : public BasicEvaluationContext<Tag, ModuleView, MemoryStateView>
{
    using Base = BasicEvaluationContext<Tag, ModuleView, MemoryStateView>;

public:
    /// `module` at its entry memory state; a null `repository` is taken from the module.
    EvaluationContext(typename Base::State state,
                      const ModuleView& module,
                      kr::dl::semantics::Builder& builder,
                      kr::dl::semantics::DenotationRepository& denotation_repository,
                      ArgumentBindings arguments,
                      std::vector<ModuleView> modules,
                      RepositoryPtr repository = nullptr) :
        Base(std::move(state), module, get_entry_memory_state(module), builder, denotation_repository, std::move(arguments), std::move(modules)),
        m_repository(repository ? std::move(repository) : module.get_handle())
    {
        if (!m_repository)
            throw std::invalid_argument("An execution state needs a module of a module repository.");
    }

    const RepositoryPtr& get_repository() const noexcept { return m_repository; }
    const ExtConstructorRepository& get_dl_repository() const noexcept { return *m_repository->get_dl_repository(); }

    /// Enters `callee` at its entry memory state; the caller resumes at `return_memory_state`.
    void push_call_frame(const ModuleView& callee, MemoryStateView return_memory_state, ArgumentBindings arguments)
    {
        Base::push_call_frame(callee, get_entry_memory_state(callee), std::move(return_memory_state), std::move(arguments));
    }

private:
    RepositoryPtr m_repository;
};

}
