/*
 * Holds one planning state, pointers to the shared Builder and DenotationRepository, the argument
 * bindings, and one array of concept registers and one of role registers. Every register read or
 * write checks the identifier with check_register_identifier for its category before it indexes
 * the slots.
 */
#pragma once

// What the extension-flavour constructors of a module are evaluated in: one planning
// state, the Builder lending temporaries, the DenotationRepository interning results, and
// the registers and argument bindings of the running module. Made for one evaluation or
// one transition test; changing it never changes the execution state it was made from.

#include "dremo/planning/states/state_repository.hpp"
#include "velka/kr/dl/semantics/builder.hpp"
#include "velka/kr/dl/semantics/denotation_repository.hpp"
#include "velka/kr/ps/ext/execution/registers.hpp"

#include <cstdint>
#include <optional>
#include <utility>

namespace velka::kr::ps::ext {

template<typename Tag>
class DlEvaluationContext
{
public:
    using State = dremo::planning::StateView<Tag>;

    DlEvaluationContext(State state,
                        dl::semantics::Builder& builder,
                        dl::semantics::DenotationRepository& denotation_repository,
                        ArgumentBindings arguments = {}) :
        m_state(std::move(state)), m_builder(&builder), m_denotation_repository(&denotation_repository), m_arguments(std::move(arguments))
    {
    }

    // Copies are refused and moves allowed. The Builder and repository are held as pointers, so a
    // moved or move-assigned context still refers to the same shared objects.
    DlEvaluationContext(const DlEvaluationContext&) = delete;
    DlEvaluationContext& operator=(const DlEvaluationContext&) = delete;
    DlEvaluationContext(DlEvaluationContext&&) noexcept = default;
    DlEvaluationContext& operator=(DlEvaluationContext&&) noexcept = default;

    // The Builder and repository come back non-const even from a const context.
    const State& get_state() const noexcept { return m_state; }
    dl::semantics::Builder& get_builder() const noexcept { return *m_builder; }
    dl::semantics::DenotationRepository& get_denotation_repository() const noexcept { return *m_denotation_repository; }
    const ArgumentBindings& get_arguments() const noexcept { return m_arguments; }

    // An empty optional means the register is unset. The returned reference stays valid only while
    // this context lives.
    const std::optional<std::uint32_t>& get_concept_register(std::uint32_t identifier) const
    {
        check_register_identifier<ConceptTag>(identifier);
        return m_concept_registers[identifier];
    }
    const std::optional<std::pair<std::uint32_t, std::uint32_t>>& get_role_register(std::uint32_t identifier) const
    {
        check_register_identifier<RoleTag>(identifier);
        return m_role_registers[identifier];
    }

    void set_concept_register(std::uint32_t identifier, std::uint32_t object)
    {
        check_register_identifier<ConceptTag>(identifier);
        m_concept_registers[identifier] = object;
    }
    // A role register holds one pair of objects, first and second. Setting it replaces any earlier
    // pair.
    void set_role_register(std::uint32_t identifier, std::uint32_t first, std::uint32_t second)
    {
        check_register_identifier<RoleTag>(identifier);
        m_role_registers[identifier] = std::pair { first, second };
    }

private:
    State m_state;
    dl::semantics::Builder* m_builder;
    dl::semantics::DenotationRepository* m_denotation_repository;
    // Value-initialised, so every slot starts empty.
    ConceptRegisterSlots m_concept_registers {};
    RoleRegisterSlots m_role_registers {};
    ArgumentBindings m_arguments;
};

}
