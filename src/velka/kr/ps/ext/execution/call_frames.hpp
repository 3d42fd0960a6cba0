#pragma once

// Execution states of a module program: the planning state, the frame of the running
// module (its memory state, registers and argument bindings) and the saved frames of its
// callers. Execution states are values: every successor owns a full copy, while the
// Builder and the DenotationRepository are shared by all states of one search.
//
// Module and MemoryState are the views of module records (anything with get_index());
// what the records say (a callee's entry memory state) is read by the caller and
// handed in, so these frames need nothing else of the module repository.

#include "dremo/planning/states/state_repository.hpp"
#include "velka/kr/dl/semantics/builder.hpp"
#include "velka/kr/dl/semantics/denotation_repository.hpp"
#include "velka/kr/ps/ext/execution/dl_evaluation_context.hpp"
#include "velka/kr/ps/ext/execution/registers.hpp"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

/// The activation record of one running module.
template<typename Module, typename MemoryState>
struct BasicCallFrame
{
    Module module;
    MemoryState memory_state;
    ConceptRegisterSlots concept_registers {};
    RoleRegisterSlots role_registers {};
    ArgumentBindings arguments;
};

template<typename Tag, typename Module, typename MemoryState>
class BasicEvaluationContext
{
public:
    using State = dremo::planning::StateView<Tag>;
    using CallFrame = BasicCallFrame<Module, MemoryState>;

    /// The state of `module` at its entry memory state, registers empty, no callers.
    /// `module` joins the module table unless a module of its index is there already.
    BasicEvaluationContext(State state,
                           Module module,
                           MemoryState entry_memory_state,
                           dl::semantics::Builder& builder,
                           dl::semantics::DenotationRepository& denotation_repository,
                           ArgumentBindings arguments,
                           std::vector<Module> modules) :
        m_state(std::move(state)),
        m_frame { std::move(module), std::move(entry_memory_state), {}, {}, std::move(arguments) },
        m_builder(&builder),
        m_denotation_repository(&denotation_repository),
        m_modules(std::move(modules))
    {
        const auto index = m_frame.module.get_index();
        if (std::none_of(m_modules.begin(), m_modules.end(), [&](const Module& m) { return m.get_index() == index; }))
            m_modules.push_back(m_frame.module);
    }

    const State& get_state() const noexcept { return m_state; }
    void set_state(State state) noexcept { m_state = std::move(state); }
    const CallFrame& get_frame() const noexcept { return m_frame; }
    void set_memory_state(MemoryState memory_state) noexcept { m_frame.memory_state = std::move(memory_state); }
    const std::vector<Module>& get_modules() const noexcept { return m_modules; }
    const std::vector<CallFrame>& get_frame_stack() const noexcept { return m_frame_stack; }
    dl::semantics::Builder& get_builder() const noexcept { return *m_builder; }
    dl::semantics::DenotationRepository& get_denotation_repository() const noexcept { return *m_denotation_repository; }

    /// Enters `callee` at its entry memory state with empty registers and the given
    /// bindings; the caller resumes at `return_memory_state` when the callee returns.
    /// Nothing changes when this throws.
    void push_call_frame(Module callee, MemoryState callee_entry_memory_state, MemoryState return_memory_state, ArgumentBindings arguments)
    {
        m_frame_stack.reserve(m_frame_stack.size() + 1);
        m_frame_stack.push_back(CallFrame { std::move(m_frame.module),
                                            std::move(return_memory_state),
                                            m_frame.concept_registers,
                                            m_frame.role_registers,
                                            std::move(m_frame.arguments) });
        m_frame = CallFrame { std::move(callee), std::move(callee_entry_memory_state), {}, {}, std::move(arguments) };
    }

    /// Returns to the last caller; false (and nothing changes) when there is none.
    bool pop_call_frame()
    {
        if (m_frame_stack.empty())
            return false;
        m_frame = std::move(m_frame_stack.back());
        m_frame_stack.pop_back();
        return true;
    }

    /// Takes the current frame's concept and role registers from `other`.
    void copy_registers_from(const BasicEvaluationContext& other) noexcept
    {
        m_frame.concept_registers = other.m_frame.concept_registers;
        m_frame.role_registers = other.m_frame.role_registers;
    }

    void set_concept_register(std::uint32_t identifier, std::uint32_t object)
    {
        check_register_identifier<ConceptTag>(identifier);
        m_frame.concept_registers[identifier] = object;
    }

    /// A DL evaluation context at `state` with this frame's registers and bindings.
    DlEvaluationContext<Tag> make_dl_evaluation_context(State state) const
    {
        DlEvaluationContext<Tag> context(std::move(state), *m_builder, *m_denotation_repository, m_frame.arguments);
        for (std::uint32_t i = 0; i < dl::max_registers; ++i)
        {
            if (const auto& slot = m_frame.concept_registers[i])
                context.set_concept_register(i, *slot);
            if (const auto& slot = m_frame.role_registers[i])
                context.set_role_register(i, slot->first, slot->second);
        }
        return context;
    }

    /// The same at the execution state's own planning state.
    DlEvaluationContext<Tag> make_dl_evaluation_context() const { return make_dl_evaluation_context(m_state); }

private:
    State m_state;
    CallFrame m_frame;
    dl::semantics::Builder* m_builder;
    dl::semantics::DenotationRepository* m_denotation_repository;
    std::vector<Module> m_modules;
    std::vector<CallFrame> m_frame_stack;
};

}
