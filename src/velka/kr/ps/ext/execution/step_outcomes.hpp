#pragma once
// What applying rules gives: the statuses of a step and of a whole proof, the successors
// a proof step collects (each owning its execution state), the result of a step taken in
// place, and the answer of one rule applied in place.
#include "dremo/planning/states/search_nodes.hpp"
#include "velka/datasets/state_graph_labels.hpp"
#include "velka/kr/ps/ext/execution/execution_state.hpp"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace velka::kr::ps::ext {

/// The outcome of proving or following a module program.
enum class ModuleProgramProofStatus : std::int32_t
{
    SUCCESS = 0,
    FAILURE = 1,
    OUT_OF_TIME = 2,
    OUT_OF_STATES = 3,
};

enum class ModuleProgramStepStatus : std::int32_t
{
    ADVANCED = 0,
    RETURNED = 1,
    DEAD_END = 2,
    OUT_OF_TIME = 3,
    OUT_OF_STATES = 4,
};

/// The proof status a step outcome stands for when execution cannot go on past it;
/// nullopt for ADVANCED and RETURNED.
constexpr std::optional<ModuleProgramProofStatus> stopping_proof_status(ModuleProgramStepStatus status) noexcept
{
    switch (status)
    {
        case ModuleProgramStepStatus::DEAD_END: return ModuleProgramProofStatus::FAILURE;
        case ModuleProgramStepStatus::OUT_OF_TIME: return ModuleProgramProofStatus::OUT_OF_TIME;
        case ModuleProgramStepStatus::OUT_OF_STATES: return ModuleProgramProofStatus::OUT_OF_STATES;
        default: return std::nullopt;
    }
}

template<typename Tag>
struct ModuleProgramStepSuccessor
{
    ModuleProgramStepStatus status;
    EvaluationContext<Tag> context;
    std::optional<velka::datasets::StateGraphEdgeLabel> state_transition {};
    std::optional<RuleVariantView> rule {};
    std::vector<dremo::planning::LabeledNode<Tag>> labeled_nodes {};
};

template<typename Tag>
struct ModuleProgramStepResult
{
    ModuleProgramStepStatus status;
    std::optional<velka::datasets::StateGraphEdgeLabel> state_transition {};
    std::optional<RuleVariantView> rule {};
    std::vector<dremo::planning::LabeledNode<Tag>> labeled_nodes {};
};

enum class RuleAnswer : std::uint8_t
{
    APPLIED,
    NOT_APPLICABLE,
    EMPTY_CONCEPT,
    NO_MATCHING_ACTION,
    CALL_FAILED,
};

namespace detail {
/// What keeps a transition's ground action readable: the state repository of the state it
/// leads to, which holds the task and with it the formalism repository of the action.
template<typename Tag>
std::shared_ptr<const void> transition_owner(const dremo::planning::LabeledNode<Tag>& labeled_node)
{
    return labeled_node.get_node().get_state().get_state_repository();
}

/// The successor of a rule that moved the planning state to `node`'s state.
template<typename Tag>
ModuleProgramStepSuccessor<Tag> advanced_by(const EvaluationContext<Tag>& context,
                                            const MemoryStateView& target,
                                            const RuleVariantView& rule_variant,
                                            const dremo::planning::LabeledNode<Tag>& labeled_node)
{
    auto successor_context = context;
    successor_context.set_state(labeled_node.get_node().get_state());
    successor_context.set_memory_state(target);
    const double cost = labeled_node.get_node().get_state().get_index() == context.get_state().get_index() ? 0.0 : 1.0;
    return { ModuleProgramStepStatus::ADVANCED,
             std::move(successor_context),
             velka::datasets::StateGraphEdgeLabel { labeled_node.get_label(), cost, transition_owner(labeled_node) },
             rule_variant,
             { labeled_node } };
}

/// The successor when the current module ends: its caller resumes, or the execution is a dead end.
template<typename Tag>
ModuleProgramStepSuccessor<Tag> module_ended(const EvaluationContext<Tag>& context)
{
    auto copy = context;
    const bool returned = copy.pop_call_frame();
    return { returned ? ModuleProgramStepStatus::RETURNED : ModuleProgramStepStatus::DEAD_END, std::move(copy) };
}
}

}
